#pragma once

#include "content/kit/layout.h"
#include "content/kit/shapes.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "zarn/data/text_localizer.h"

namespace Kit {

struct TextOptions {
    float size = Metrics::BodyText;
    Color color = Palette::White;
    TextAlign align = TextAlign::Center;
    bool outline = false;
    // Otherwise it stays on one line and shrinks to fit.
    bool wrap = false;
    // Must be off for anything that a player wrote.
    bool markup = true;
};

// A text that shows its string as it is: a number, a player's name.
Text& Value(Node parent, std::string name, const TextOptions& options = {.outline = true}, std::string text = {});
// A text that holds a localization identifier. A field of type Text takes its GetText().
Zarn::TextLocalizer& Label(Node parent, std::string name, std::string textID = {}, const TextOptions& options = {});
// Large and outlined; it reads on any ground.
Zarn::TextLocalizer& Title(Node parent, std::string name, std::string textID = {});
// Wrapping ink, for paper.
Zarn::TextLocalizer& Body(Node parent, std::string name, std::string textID = {});
// A small violet heading, for paper.
Zarn::TextLocalizer& Heading(Node parent, std::string name, std::string textID = {});

// A picture that lets the pointer through and fills its place; without a sprite, a solid rectangle.
Image& Picture(Node parent, std::string name, Ptr<const Sprite> sprite = nullptr, Color color = {});
// A square picture that keeps its proportions. `sprite` is a path in assets/art, and may be empty.
Image& Icon(Node parent, std::string name, std::string_view sprite, float size);

// Draws `sprite` behind a container's children and makes it catch the pointer.
Image& Backed(Node node, Ptr<const Sprite> sprite, Color color = {});
// The violet gradient behind every full screen.
Image& Background(Node parent);
// An outlined sheet that lays its children out as a column.
Object& Panel(Node parent, std::string name, Color color = Palette::Paper,
              const LineOptions& options = {.spacing = 32, .padding = 48});
// A flat, rounded recess that lays its children out as a row.
Object& Well(Node parent, std::string name, Color color = Palette::Shade,
             const LineOptions& options = {.spacing = Metrics::Spacing, .padding = Metrics::Spacing});
// A dark capsule that lays its children out as a row.
Object& Pill(Node parent, std::string name, float height = 64);
// A banner with a title on it.
Zarn::TextLocalizer& Ribbon(Node parent, std::string name, std::string textID = {}, Color color = Palette::Red);
// Two faint rings, as a halo behind a centrepiece. It ignores layout and is centred on its parent.
Object& Halo(Node parent, float size, Color color = Palette::White);

} // namespace Kit
