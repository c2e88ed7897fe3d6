#pragma once
// The disk-file library: folder layout, file checks, object persistence, the message
// file, the file and folder name constants and the operational settings record.
#include "wystrel/DiskFileGoodies.h"
#include "wystrel/Enumerations.h"
#include "wystrel/FileControl.h"
#include "wystrel/FileIoObject.h"
#include "wystrel/OpSettings.h"
#include "wystrel/PersistentObject.h"
#include "wystrel/SoftwareSettings.h"
