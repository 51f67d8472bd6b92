#pragma once

// A badge has one of the first three types; combinations serve as masks.
enum class NotificationBadgeType { New = 1, Upgrade = 2, Claim = 4, All = -1 };
