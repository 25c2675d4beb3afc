/*
 * Declares the schedule service, whose state is the entries built by Initialize and the marks that
 * clock events change. Before Initialize there are no entries, so events report nothing and
 * queries answer false or null.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "modules/schedule/Primary/IScheduleService.h"
#include "modules/schedule/Secondary/IScheduleEventsListener.h"
#include "modules/schedule/Secondary/IScheduleStaticModelsService.h"
#include "modules/schedule/Secondary/IScheduleTypeConverter.h"

namespace modules::schedule {

// Keeps a launched mark per type whose window start was reported and whose end was not yet; a day change
// drops the marks without reporting ends.
class ScheduleService : public Primary::IScheduleService {
  public:
    // Without a converter or a static models service, Initialize leaves the entries empty; without
    // a listener, the marks still change but nothing is reported.
    ScheduleService(std::shared_ptr<Secondary::IScheduleTypeConverter> typeConverter,
                    std::shared_ptr<Secondary::IScheduleStaticModelsService> staticModelsService,
                    std::shared_ptr<Secondary::IScheduleEventsListener> listener);

    void Initialize(const std::vector<int>& scheduleTypes) override;
    void Dispose() override;
    void OnGameMinuteElapsed(int unifiedTime) override { Refresh(unifiedTime); }
    // An hour event at the same time as a minute event reports nothing twice, because the first
    // call has already updated the marks.
    void OnGameHourElapsed(int unifiedTime) override { Refresh(unifiedTime); }
    void OnGameDayElapsed(int unifiedTime) override;
    [[nodiscard]] bool IsScheduleEventActive(const std::string& scheduleType, int unifiedTime) const override;
    [[nodiscard]] bool IsScheduleEventActive(const std::string& scheduleType, int unifiedTime, int preTime,
                                             int postTime) const override;
    [[nodiscard]] std::shared_ptr<ScheduleModel> GetScheduleModel(
        const std::string& scheduleType) const override;
    // A reference to the live map: Initialize and Dispose change what the caller sees.
    [[nodiscard]] const Entries& ScheduleEntries() const override { return entries_; }

  private:
    void Refresh(int unifiedTime);

    Entries entries_;
    // Holds each type at most once, in the order the starts were reported.
    std::vector<std::string> entriesLaunched_;
    std::shared_ptr<Secondary::IScheduleTypeConverter> typeConverter_;
    std::shared_ptr<Secondary::IScheduleStaticModelsService> staticModelsService_;
    std::shared_ptr<Secondary::IScheduleEventsListener> listener_;
};

}  // namespace modules::schedule
