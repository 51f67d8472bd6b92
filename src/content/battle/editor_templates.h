#pragma once

class Object;

// The level editor's field, hidden until the developer menu opens it.
void BuildLevelEditor(Object& roots);
void AddLevelEditorViews(Object& views);
