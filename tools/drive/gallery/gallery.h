#pragma once

class Object;

namespace Drive {

// Registers the scene "gallery", which shows the kit and the widgets page by page.
void InstallGallery();

// Each fills a column that covers its page.
void BuildKitPage(Object& page);
void BuildLabelsPage(Object& page);
void BuildChoicesPage(Object& page);
void BuildListsPage(Object& page);
void BuildEffectsPage(Object& page);
void BuildItemsPage(Object& page);

} // namespace Drive
