#pragma once
// The retained interface: screen-space widgets laid out in reference pixels, drawn in
// hierarchy order over the 3D view, reached by the pointer through an event system.
//
//   canvas.h        Canvas: the root, its reference resolution and scaling
//   ui_rect.h       UiRect: anchors, pivot, position and size inside the parent
//   image.h         Image: a coloured rectangle or a picture (panels)
//   text.h          Text: a label
//   button.h        Button: onClick with bound actions and listeners
//   slider.h        Slider: a value in a range, onValueChanged
//   toggle.h        Toggle: on/off, onValueChanged
//   selectable.h    interactable flag, visual states and their colours
//   ui_event.h      UiEvent / UiEvent1<T>: bound actions (copied with templates) and listeners
//   event_system.h  EventSystem: while none is enabled the interface takes no input
//   ui_system.h     UiSystem: pointer routing, ray casts, the draw list, tap() for scripts
//   ui_layout.h     screen rectangles of every element
//
// A minimal screen:
//   auto& root = engine.createObject("Canvas");
//   root.addComponent<Canvas>(Vec2(1920, 1080), 0.5f);
//   engine.createObject("EventSystem").addComponent<EventSystem>();
//   auto& play = engine.createObject("Play", &root);
//   play.addComponent<UiRect>(UiRect::at({0.5f, 0.5f}, {0, 0}, {300, 80}));
//   play.addComponent<Image>(Color{0.2f, 0.5f, 0.9f, 1});
//   play.addComponent<Button>().onClick.bind(loader, &FakeLoadLevel::StartLoad, 1);

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_event.h"
#include "engine/ui/ui_layout.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_system.h"
