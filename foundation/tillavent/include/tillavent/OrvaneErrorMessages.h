#pragma once
// The standard modal message boxes. Each returns when the user has closed its box.
#include <cstdint>
#include <string>

namespace tillavent {

class OrvaneErrorMessages {
 public:
  // Beeps, then a stop box titled "E R R O R".
  void BeepStopMessage(const std::string& MessageText) const;
  // "Coming in Version " + strVersion + "....." in the DisplayOKMessage box.
  void ComingInVersion(const std::string& strVersion) const;
  void ComingInVersionMessage() const;
  void DisplayOKMessage(const std::string& MessageText) const;
  void DisplaySTOPMessage(const std::string& MessageText) const;
  void DisplayWarningMessage(const std::string& MessageText) const;
  // 6 for Yes, 7 for No, 2 for Cancel (also Escape or the close box).
  int16_t DisplayYesNoCancelMessage(const std::string& MessageText) const;
  // False only when the answer is No.
  bool DisplayYesNoMessage(const std::string& MessageText) const;
};

}  // namespace tillavent
