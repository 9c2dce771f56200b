#pragma once

#include <string>

#include "engine/core/json.h"

namespace VantorelSpace {

/// Reads the members that every promoted window's record starts with (the cross-promotion window, the
/// community offer), in this order: enabled, showCloseButtonAfterTime, showAfterLevel,
/// delayBetweenShows, showAfterGameStart, delayAfterStart and delayBeforeShow. Stops at the first one
/// that is there with the wrong type and answers false, with the reason in `why`.
template <class Record>
bool ReadWindowSchedule(const engine::Json& object, Record& record, std::string& why) {
    return engine::ReadMember(object, "enabled", record.enabled, why) &&
           engine::ReadMember(object, "showCloseButtonAfterTime", record.showCloseButtonAfterTime, why) &&
           engine::ReadMember(object, "showAfterLevel", record.showAfterLevel, why) &&
           engine::ReadMember(object, "delayBetweenShows", record.delayBetweenShows, why) &&
           engine::ReadMember(object, "showAfterGameStart", record.showAfterGameStart, why) &&
           engine::ReadMember(object, "delayAfterStart", record.delayAfterStart, why) &&
           engine::ReadMember(object, "delayBeforeShow", record.delayBeforeShow, why);
}

}  // namespace VantorelSpace
