#pragma once

class Object;

namespace Zarn {
class ViewManager;
}

// The level editor's field, hidden until the developer menu opens it.
void BuildLevelEditor(Object& roots);
void AddLevelEditorViews(Zarn::ViewManager& layer);
