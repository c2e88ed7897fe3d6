#pragma once
// Shows an object's start-up and shut-down messages under a title, to trace lifetimes.
#include <string>

#include "rt/variant.h"

namespace tillavent {

class ObjectDebugObject {
 public:
  ObjectDebugObject() = default;
  ObjectDebugObject(const ObjectDebugObject&) = default;
  ObjectDebugObject& operator=(const ObjectDebugObject&) = default;
  ~ObjectDebugObject();

  // An information box with InitMessage under ObjectTitle. Given a text, InitMessage
  // becomes that text first; a value with no text form (Null raises 94) changes nothing
  // and shows nothing.
  void DisplayAnInitMessage();
  void DisplayAnInitMessage(const rt::Variant& MessageText);
  // The same with TerminateMessage.
  void DisplayATerminateMessage();
  void DisplayATerminateMessage(const rt::Variant& MessageText);

  const std::string& InitMessage() const { return initMessage_; }
  void InitMessage(const std::string& v) { initMessage_ = v; }
  const std::string& ObjectTitle() const { return objectTitle_; }
  void ObjectTitle(const std::string& v) { objectTitle_ = v; }
  const std::string& TerminateMessage() const { return terminateMessage_; }
  void TerminateMessage(const std::string& v) { terminateMessage_ = v; }

 private:
  std::string objectTitle_ = "OBject TiTle Unknown!";
  std::string initMessage_ = "Object Initializer Unknown";
  std::string terminateMessage_ = "Object Termination Unknown";
};

}  // namespace tillavent
