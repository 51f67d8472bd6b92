#pragma once

class Object;

// The tutorial's dimming, text boxes and pointers. It holds on to parts of the home screen, which `views` must have.
void BuildTutorial(Object& roots, Object& views);
