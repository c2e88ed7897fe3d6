/*
 * Builds a FileControl after library start-up, with the strategy INI in the current folder.
 */
#include "wystrel/FileControl.h"

#include "Library.h"
#include "rt/path.h"

namespace wystrel {

FileControl::FileControl() {
  detail::StartLibrary();
  strategyIni_ = rt::CurDir().string() + "\\Strategy.Ini";
}

}  // namespace wystrel
