#pragma once
// The disk-file library: folder layout, file checks, object persistence, the message
// file, the file and folder name constants, the operational settings record, the open
// and save prompts with the help documents, and the screen metrics. Its file-box window
// is in wystrel_forms.
#include "wystrel/DiskFileGoodies.h"
#include "wystrel/EmbeddedDiskIO.h"
#include "wystrel/Enumerations.h"
#include "wystrel/FileBoxWindow.h"
#include "wystrel/FileControl.h"
#include "wystrel/FileIoObject.h"
#include "wystrel/OpSettings.h"
#include "wystrel/PersistentObject.h"
#include "wystrel/ScreenStuff.h"
#include "wystrel/ShellLogicObject.h"
#include "wystrel/SoftwareSettings.h"
#include "wystrel/SystemStuff.h"
