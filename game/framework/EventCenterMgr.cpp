/*
 * The part of the event center that needs no template: raising a name without payload, counting
 * registrations and wording the error for a payload kind that does not match the record's.
 */
#include "game/framework/EventCenterMgr.h"

#include <cxxabi.h>

#include <cstdlib>

#include "engine/core/Debug.h"

namespace listener_detail {

std::string TypeName(const std::type_info& type) {
    int status = 0;
    // With a null buffer, __cxa_demangle allocates its result with malloc, so it is freed below
    // once out holds a copy; free accepts null too.
    char* readable = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string out = status == 0 && readable ? readable : type.name();
    std::free(readable);
    return out;
}

}  // namespace listener_detail

void EventCenterMgr::EventTrigger(std::string_view name) {
    if (auto* record = Record<void>(name, "触发", false)) record->actions.Invoke();
}

size_t EventCenterMgr::ListenerCount(std::string_view name) const {
    auto it = eventDic.find(name);
    return it == eventDic.end() ? 0 : it->second->Count();
}

void EventCenterMgr::ReportKindMismatch(std::string_view name, const FatherEventInfo& record,
                                        std::string_view operation, const std::string& usedKind) {
    engine::Debug::LogError("EventCenterMgr: 事件\"{0}\"的参数类型是 {1}，{2}时却用了 {3}，本次不生效", name,
                            record.KindName(), operation, usedKind);
}
