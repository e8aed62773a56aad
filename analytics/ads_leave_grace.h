#pragma once
// The ads service's leave grace: seconds during which every interstitial is refused. It lives on
// this floor so that the social login below the ads can set it; the ads service owns its meaning.
namespace oj {

struct AdsLeaveGrace {
  static inline int AppLeaving = 0;
  static void Set(int seconds) { AppLeaving = seconds; }
};

}  // namespace oj
