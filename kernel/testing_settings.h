#pragma once
// Developer switches of the publisher layer. Only DebugLevel is read in the game (by the graded
// log lines); the developer tools write the others.
namespace oj {

struct TestingSettings {
  static inline bool TurnOffBanner = false;
  static inline bool TurnOffOnFocusAds = false;
  static inline bool SkipRewarded = false;
  static inline bool InternetConnected = false;
  static inline bool DebugBreak = false;
  static inline bool DebugBreak1 = false;
  static inline int EpochDayAdd = 0;
  static inline int Param1 = 0;
  static inline int DebugLevel = 0;  // Log0/Log1/Log2 write while it is at most 0/1/2
  static inline bool CopyPaste = false;
  static inline bool DrawPointMap = false;
  static inline bool UiLogEnable = false;
  static inline bool AlwaysNewDay = false;
};

}  // namespace oj
