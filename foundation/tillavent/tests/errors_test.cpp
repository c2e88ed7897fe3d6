/*
 * Checks the number, source and description that each of OrvaneErrorHandler's two raisers throws.
 * Caught runs a call and returns the rt::RuntimeError it throws, or nullopt if nothing is thrown,
 * so a raiser that returns fails the ASSERT_TRUE checks. ErrorOUT is tested over the whole range
 * of codes whose sum with the base still fits in 32 bits and just past that range. The feature
 * error is tested for its plain number and fixed text.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

#include "rt/error.h"
#include "tillavent/OrvaneErrorHandler.h"

using tillavent::OrvaneBJErrorCodes;
using tillavent::OrvaneErrorHandler;

namespace {

template <class F>
std::optional<rt::RuntimeError> Caught(F f) {
  try {
    f();
  } catch (const rt::RuntimeError& e) {
    return e;
  }
  return std::nullopt;
}

TEST(OrvaneErrorHandler, ErrorOUTRaisesBasePlusCodeWithNothingElse) {
  struct Case {
    OrvaneBJErrorCodes code;
    int32_t number;
  } cases[] = {
      {OrvaneBJErrorCodes::OvnErrInvalidCardArrayPassed, -2147221504 + 101},
      {OrvaneBJErrorCodes::OvnErrInvalidShellRequest, -2147221504 + 102},
      {OrvaneBJErrorCodes::OvnErrFeatureNotImplemented, -2147221504 + 103},
      {OrvaneBJErrorCodes::OvnErrIFirstErrorCode, -2147221504 + 101},
      {OrvaneBJErrorCodes::OvnErrILastErrorCode, -2147221504 + 103},
      {OrvaneBJErrorCodes{0}, -2147221504},
      {OrvaneBJErrorCodes{-262144}, INT32_MIN},
      {OrvaneBJErrorCodes{INT32_MAX}, 262143},
  };
  for (const Case& c : cases) {
    int32_t code = static_cast<int32_t>(c.code);
    auto e = Caught([&] { OrvaneErrorHandler().ErrorOUT(c.code); });
    ASSERT_TRUE(e) << code;
    EXPECT_EQ(e->Number(), c.number) << code;
    // The base equals -0x7FFC0000, so every number is also the code minus 0x7FFC0000.
    EXPECT_EQ(e->Number(), code - 0x7FFC0000) << code;
    EXPECT_EQ(e->Source(), "") << code;
    EXPECT_EQ(e->Description(), "") << code;
  }
}

TEST(OrvaneErrorHandler, ErrorOUTBelowTheRangeOverflows) {
  // -262145 would give one below INT32_MIN, so the checked add raises Overflow instead of
  // wrapping.
  for (int32_t code : {-262145, INT32_MIN}) {
    auto e = Caught([&] { OrvaneErrorHandler().ErrorOUT(static_cast<OrvaneBJErrorCodes>(code)); });
    ASSERT_TRUE(e) << code;
    EXPECT_EQ(e->Number(), rt::err::Overflow) << code;
  }
}

TEST(OrvaneErrorHandler, FeatureNotImplementedIsThePlainNumber103) {
  auto e = Caught([] { OrvaneErrorHandler().raiseError_FeatureNotImplemented(); });
  ASSERT_TRUE(e);
  EXPECT_EQ(e->Number(), 103);
  EXPECT_EQ(e->Source(), "");
  EXPECT_EQ(e->Description(), "Feature Not yet Implemented - Nosy aren't we?");
}

}  // namespace
