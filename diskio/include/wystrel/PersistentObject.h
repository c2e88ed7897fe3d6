#pragma once
// What an object offers to be stored through FileIoObject: each member reads or writes the
// object's data on the open channel it is handed, from the channel's current position.
// The channel belongs to FileIoObject, which closes it afterwards; the object never does.
// An object that lacks a member raises the run time's "object doesn't support this
// property or method" (438) there.
#include <cstdint>

namespace wystrel {

class PersistentObject {
 public:
  virtual ~PersistentObject() = default;
  virtual void ReadObjectData(int16_t channel);
  virtual void WriteObjectData(int16_t channel);
  virtual void WriteFileData(int16_t channel);
};

}  // namespace wystrel
