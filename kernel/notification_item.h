#pragma once
// The description of one scheduled local notification. Scheduling and delivery are not part of
// the game; the record fixes only the fields.
#include <string>
#include <vector>

#include "engine/core/behaviour.h"

namespace oj {

OJ_ENUM(NotificationType, Once = 0, Repeat = 1)
OJ_ENUM(NotificationTimeType, DelayTime = 0, DelayDate = 1, DelayDateInWeek = 2, SpecificDate = 3)
OJ_ENUM(DayOfWeek, Sunday = 0, Monday = 1, Tuesday = 2, Wednesday = 3, Thursday = 4, Friday = 5, Saturday = 6)

struct NotificationItem {
  int id = 0;
  std::string title;
  std::vector<std::string> content;  // body texts
  std::string small_icon;
  std::string big_icon;
  bool hasSound = false;
  bool hasVibrate = false;
  NotificationType notificationType = NotificationType::Once;
  NotificationTimeType notificationTimeType = NotificationTimeType::DelayTime;
  int delayTime = 0;  // for DelayTime
  int delayDate = 0;  // for DelayDate
  DayOfWeek dateInWeek = DayOfWeek::Sunday;
  int exactHour = 0;
  int exactMinute = 0;
  int exactSecond = 0;
  std::string exactDate;  // for SpecificDate
  int repeatTimes = 0;    // for Repeat
};

struct NotifyItemInfo {
  std::string title;
  std::string content;
};

class NotificationSystem : public Behaviour {
 public:
  DESCRIBE(NotificationSystem, Behaviour)
};

}  // namespace oj
