#pragma once
// The few things the app takes from its settings file. Defaults are the values the
// app ships with; a settings file may override each one.
#include <string>

#include "platform/base/result.h"

namespace eq {

struct AppSettings {
  std::string bannerAdUnitId = "banner-unit-0001";
  std::string interstitialAdUnitId = "interstitial-unit-0001";
  std::string moreGamesDeveloperId = "Escape Quartet Studio";
  std::string storeBaseUrl = "https://store.example.com";
  // The launcher's timed pause (the wait clip and the pause panel at 40 running seconds
  // and every 300) where no ad service is on; with one on it always comes.
  bool timedPauseWithoutAds = true;
};

// Reads a settings file (JSON object with the keys "bannerAdUnitId",
// "interstitialAdUnitId", "moreGamesDeveloperId", "storeBaseUrl", and
// "timedPauseWithoutAds" as "on" or "off"). Keys left out keep their defaults; an
// unknown key or a value of the wrong type is an error naming it.
Result<AppSettings> loadSettingsFile(const std::string& path);
Result<AppSettings> parseSettings(const std::string& text, const std::string& where);

}  // namespace eq
