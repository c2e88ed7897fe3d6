#pragma once
// Small helpers shared by the button controls' tests.
#include <QString>
#include <QWidget>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <random>
#include <string>

#include "forms/text.h"
#include "formstest.h"
#include "rt/error.h"
#include "testsupport.h"

namespace fenmorrow_test {

using rt::testing::ErrorOf;

using forms::testing::Child;
using forms::testing::Element;

}  // namespace fenmorrow_test
