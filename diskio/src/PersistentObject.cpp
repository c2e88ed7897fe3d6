/*
 * Gives the default persistence calls: reading an object and both kinds of writing on a channel
 * each raise NotSupported.
 */
#include "wystrel/PersistentObject.h"

#include "rt/error.h"

namespace wystrel {

void PersistentObject::ReadObjectData(int16_t) { rt::Raise(rt::err::NotSupported); }
void PersistentObject::WriteObjectData(int16_t) { rt::Raise(rt::err::NotSupported); }
void PersistentObject::WriteFileData(int16_t) { rt::Raise(rt::err::NotSupported); }

}  // namespace wystrel
