/*
 * Builds the kit's texts, pictures and backed containers. Title, Body and Heading are styles of
 * Label, which is a Value with a localizer on the same object; Icon is a Picture with a fixed
 * size. Picture adds a child that ignores the pointer, whereas Backed puts an image on the
 * container itself, so that Panel, Well and Ribbon draw behind their children and catch the
 * pointer.
 */
#include "content/kit/graphics.h"

namespace Kit {

Text& Value(Node parent, std::string name, const TextOptions& options, std::string text) {
    // Text may shrink to half its size; on a single line, what still does not fit ends in an
    // ellipsis. The outline is a ninth of the size but at least 4: size 45 gives 5, and size 27
    // gives 4 instead of 3.
    const TextStyle style{
        .size = options.size,
        .minSize = options.size / 2,
        .align = options.align,
        .wrap = options.wrap,
        .ellipsis = !options.wrap,
        .markup = options.markup,
        .outline = options.outline ? std::max(options.size / 9, 4.0f) : 0,
        .outlineColor = Palette::Ink,
    };
    return Group(parent, std::move(name)).Add<Text>(std::move(text), style, options.color);
}

Zarn::TextLocalizer& Label(Node parent, std::string name, std::string textID, const TextOptions& options) {
    return Value(parent, std::move(name), options, std::move(textID)).Owner().Add<Zarn::TextLocalizer>();
}

Zarn::TextLocalizer& Title(Node parent, std::string name, std::string textID) {
    return Label(parent, std::move(name), std::move(textID), {.size = Metrics::TitleText, .outline = true});
}

Zarn::TextLocalizer& Body(Node parent, std::string name, std::string textID) {
    return Label(parent, std::move(name), std::move(textID), {.color = Palette::Ink, .wrap = true});
}

Zarn::TextLocalizer& Heading(Node parent, std::string name, std::string textID) {
    return Label(parent, std::move(name), std::move(textID), {.color = Palette::Violet});
}

Image& Picture(Node parent, std::string name, Ptr<const Sprite> sprite, Color color) {
    Image& image = Group(parent, std::move(name)).Add<Image>(sprite, color);
    // Otherwise a picture lying over a button would take its clicks. Pressable turns this back on
    // for a graphic that is itself the button.
    image.SetRaycastTarget(false);
    return image;
}

Image& Icon(Node parent, std::string name, std::string_view sprite, float size) {
    // An empty path skips the load and leaves the sprite null, for icons whose sprite is set
    // later.
    Image& image = Picture(parent, std::move(name), sprite.empty() ? nullptr : Sprite::Load(sprite));
    image.SetPreserveAspect(true);
    Size(image, size, size);
    return image;
}

Image& Backed(Node node, Ptr<const Sprite> sprite, Color color) {
    return node->Add<Image>(sprite, color);
}

Image& Background(Node parent) {
    Image& image = Backed(Stretch(Group(parent, "Background")), nullptr);
    image.SetGradient(Palette::BackgroundTop, Palette::BackgroundBottom);
    return image;
}

Object& Panel(Node parent, std::string name, Color color, const LineOptions& options) {
    return Backed(Column(parent, std::move(name), options), Shapes::Outlined(color, 48)).Owner();
}

Object& Well(Node parent, std::string name, Color color, const LineOptions& options) {
    return Backed(Row(parent, std::move(name), options), Shapes::Rounded(), color).Owner();
}

Object& Pill(Node parent, std::string name, float height) {
    // The side padding equals the corner radius, which keeps the content clear of the round ends.
    Object& pill = Row(parent, std::move(name), {.spacing = 12, .padding = {height / 2, 0}, .align = Align::Center});
    // Unlike Panel and Well, a pill lets the pointer through.
    Backed(pill, Shapes::Rounded(height / 2), Palette::Ink).SetRaycastTarget(false);
    return Size(pill, -1, height);
}

Zarn::TextLocalizer& Ribbon(Node parent, std::string name, std::string textID, Color color) {
    // The side padding of 90 keeps the title off the ribbon's ends.
    Object& ribbon = Size(Stack(parent, std::move(name), {90, 0}), -1, 180);
    Backed(ribbon, Shapes::Ribbon(color));
    return Label(ribbon, "Text", std::move(textID), {.size = Metrics::HugeText, .outline = true});
}

Object& Halo(Node parent, float size, Color color) {
    Object& halo = Place(Group(parent, "Halo"), At::Center, Vec2(size));
    const Ptr<const Sprite> circle = Sprite::Load("ui/circle");
    Picture(halo, "Outer", circle, color.WithAlpha(0.06f));
    // At a size of 700 the inner circle is inset by 100 and is 500 wide. It overlaps the outer
    // one, so the opacities add up to about 0.13 in the middle, against 0.06 at the rim.
    Stretch(Picture(halo, "Inner", circle, color.WithAlpha(0.07f)), size / 7);
    return halo;
}

} // namespace Kit
