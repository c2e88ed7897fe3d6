/*
 * Shows the stored init or terminate text in an OK-only information box titled with the object
 * title. The overloads that take a Variant store its text first, so it stays for later calls. If
 * ToText raises, as it does for Null, nothing is stored or shown.
 */
#include "tillavent/ObjectDebugObject.h"

#include "rt/msgbox.h"

namespace tillavent {

namespace {
void Show(const std::string& text, const std::string& title) {
  rt::MsgBox(text, rt::MsgButtons::OKOnly, rt::MsgIcon::Information, title);
}
}  // namespace

// Empties the three texts before the members are destroyed.
ObjectDebugObject::~ObjectDebugObject() {
  objectTitle_.clear();
  initMessage_.clear();
  terminateMessage_.clear();
}

void ObjectDebugObject::DisplayAnInitMessage() { Show(InitMessage(), ObjectTitle()); }

void ObjectDebugObject::DisplayAnInitMessage(const rt::Variant& MessageText) {
  initMessage_ = MessageText.ToText();
  DisplayAnInitMessage();
}

void ObjectDebugObject::DisplayATerminateMessage() { Show(TerminateMessage(), ObjectTitle()); }

void ObjectDebugObject::DisplayATerminateMessage(const rt::Variant& MessageText) {
  terminateMessage_ = MessageText.ToText();
  DisplayATerminateMessage();
}

}  // namespace tillavent
