/*
 * Checks web links, names ad events for logs, and implements an ad service that writes each
 * request down as text. Its raise() lets the caller play events to the registered handlers by
 * hand.
 */
#include "platform/services/ad_service.h"
#include "platform/services/device_services.h"

namespace eq {

bool isOpenableUrl(const std::string& url) {
  bool schemeOk = url.rfind("https://", 0) == 0 || url.rfind("http://", 0) == 0;
  if (!schemeOk || url.size() > 2048) return false;
  // Read as unsigned so that bytes from 0x80 up do not turn negative and fail the 0x20 test.
  for (unsigned char c : url) {
    if (c <= 0x20 || c == 0x7f || c == '"' || c == '\'' || c == '\\' || c == '`') return false;
  }
  return true;
}

const char* adEventName(AdEvent event) {
  switch (event) {
    case AdEvent::FailedToReceive: return "failedToReceive";
    case AdEvent::Received: return "received";
    case AdEvent::PresentScreen: return "presentScreen";
    case AdEvent::DismissScreen: return "dismissScreen";
    case AdEvent::LeaveApplication: return "leaveApplication";
    case AdEvent::RewardedOpened: return "rewardedOpened";
    case AdEvent::RewardedStarted: return "rewardedStarted";
    case AdEvent::RewardedClosed: return "rewardedClosed";
    case AdEvent::RewardedReward: return "rewardedReward";
  }
  return "?";
}

void RecordingAdService::registerEvent(AdEvent event, const std::string& key, Handler handler) {
  // Recorded before the duplicate check, so repeated registrations show up in calls too.
  calls.push_back(std::string("registerEvent(") + adEventName(event) + ")");
  for (const auto& r : registrations) {
    if (r.event == event && r.key == key) return;
  }
  registrations.push_back({event, key, std::move(handler)});
}

void RecordingAdService::loadInterstitial(const std::string& id, bool show) {
  calls.push_back("loadInterstitial(" + id + "," + (show ? "true" : "false") + ")");
  // The request is already recorded when this throws, and ready keeps its earlier value.
  if (failLoads) throw AdServiceError{"no network"};
  ready = true;
}

void RecordingAdService::showBanner(BannerKind, HorizontalAlign h, VerticalAlign v) {
  const char* hs = h == HorizontalAlign::Center ? "center" : h == HorizontalAlign::Left ? "left" : "right";
  const char* vs = v == VerticalAlign::Top ? "top" : v == VerticalAlign::Middle ? "middle" : "bottom";
  calls.push_back(std::string("showBanner(standard,") + hs + "," + vs + ")");
}

void RecordingAdService::raise(AdEvent event) {
  // Works on a copy, since a handler that registers another would otherwise invalidate the loop.
  auto regs = registrations;
  for (auto& r : regs) {
    if (r.event == event && r.handler) r.handler(event);
  }
}

}  // namespace eq
