/*
 * Registers a scene that holds all the gallery's pages as tabs, with a row of buttons below to
 * switch between them. The table of names and build functions drives both, so a new page needs one
 * entry there. The view layer, tooltips and overlay are added after the pages.
 */
#include "drive/gallery/gallery.h"

#include "content/common/popups.h"
#include "content/items/items.h"
#include "content/scenes/layers.h"
#include "engine/scene/scenes.h"
#include "zarn/ui/tab_group.h"
#include "zarn/ui/view_manager.h"

namespace Drive {
namespace {

// The button of the page "Kit" is named "Show Kit".
constexpr std::pair<const char*, void (*)(Object&)> Pages[] = {
    {"Kit", BuildKitPage},     {"Labels", BuildLabelsPage},   {"Choices", BuildChoicesPage},
    {"Lists", BuildListsPage}, {"Effects", BuildEffectsPage}, {"Items", BuildItemsPage},
};

void BuildGallery(Object& roots) {
    Object& canvas = Kit::RootCanvas(roots, "Canvas", CanvasOrder::Main);
    Kit::Background(canvas);
    Object& content = Kit::Group(canvas, "Content");
    Object& column = Kit::Column(content, "Gallery", {.spacing = Metrics::Spacing, .padding = Metrics::Margin});
    Object& pages = Kit::FlexHeight(Kit::Group(column, "Pages")).Add<Zarn::TabGroup>().Owner();
    Object& buttons = Kit::Row(column, "Page Buttons", {.spacing = 8, .align = Align::Center});
    for (const auto& [name, build] : Pages) {
        Object& page = Kit::Column(pages, name).Add<Zarn::Tab>().Owner();
        // The new page is already counted here, so only the first gets true: "Kit" sees 1 child,
        // "Labels" sees 2.
        page.SetActive(pages.ChildCount() == 1);
        build(page);
        // Each lambda keeps its own page, since the reference is bound afresh on every pass.
        Kit::OnClick(Kit::TextButton(buttons, fmt::format("Show {}", name), name, Palette::Violet, 80), page,
                     [&page] { page.SetActive(true); });
    }
    Zarn::ViewManager& layer = Kit::Layer(content, "Views");
    layer.Register(GenericDialogTemplate);
    AddItemViews(layer);
    BuildItemParticleTargets(canvas);
    Kit::SafeArea(canvas, "Tooltips");
    BuildOverlayLayer(roots);
}

} // namespace

void InstallGallery() {
    Scenes::Register("gallery", BuildGallery);
}

} // namespace Drive
