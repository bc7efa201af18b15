/*
 * Answers input questions by forwarding them to the current event system; nothing is cached here.
 * The system tracks one pointer, so buttons other than 0 read as up without it being asked.
 */
#include "engine/ui/Input.h"

#include "engine/ui/EventSystem.h"

namespace engine {

int Input::touchCount() { return EventSystem::Current().touchCount(); }
bool Input::GetMouseButton(int button) { return button == 0 && EventSystem::Current().pointerPressed(); }
bool Input::GetMouseButtonDown(int button) { return button == 0 && EventSystem::Current().pointerDownThisFrame(); }
bool Input::GetMouseButtonUp(int button) { return button == 0 && EventSystem::Current().pointerUpThisFrame(); }
Vector2 Input::mousePosition() { return EventSystem::Current().pointerPosition(); }
bool Input::anyKeyDown() { return EventSystem::Current().anyKeyDownThisFrame(); }

}  // namespace engine
