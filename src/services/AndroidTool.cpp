/*
 * Forwards a few yes/no questions and a shortcut request to the Android activity, and looks up the
 * country over the web. The activity calls answer at once, while WWWToGetip is a routine that must
 * be run across frames and leaves its result in LocateInter. Callers therefore see the previous
 * value until the lookup has finished.
 */
#include "services/AndroidTool.h"

#include <nlohmann/json.hpp>

#include "core/log/GameLog.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Time.h"
#include "engine/web/WebRequest.h"
#include "platform/AndroidBridge.h"
#include "platform/DesktopAnalytics.h"
#include "services/AnalyticsServices.h"

void AndroidTool::Register() { engine::ComponentRegistry::Add<AndroidTool>("AndroidTool"); }

void AndroidTool::Awake() {
    instance = this;
    engine::Object::DontDestroyOnLoad(gameObject());
}

void AndroidTool::OnDestroy() {
    // A newer component may have taken over the reference in Awake; the check keeps the older
    // one's destruction from clearing it.
    if (instance.get() == this) instance.Reset();
}

void AndroidTool::CreatShortCut() {
    if (auto* activity = platform::AndroidBridge::currentActivity()) activity->Call("creatShortCut");
}

bool AndroidTool::HaveSimToGetIP() {
    auto* activity = platform::AndroidBridge::currentActivity();
    // No activity and a call that yields no value both count as false.
    return activity && activity->CallBool("HaveSimtogetIP").value_or(false);
}

bool AndroidTool::DeviceToGetIP() {
    auto* activity = platform::AndroidBridge::currentActivity();
    return activity && activity->CallBool("DeviceTogetIP").value_or(false);
}

engine::Routine AndroidTool::WWWToGetip() {
    const std::string endpoint = AnalyticsServices::Setting("geolocationEndpoint");
    if (endpoint.empty()) {
        GameLog::Info("AndroidTool: no geolocation endpoint is set up; the country is not looked up");
        co_return;
    }
    const std::string url = endpoint + "/json/?fields=countryCode";
    auto request = engine::WebRequest::Get(url);
    request->SendWebRequest();
    float waited = 0.0f;
    // The limit adds up frame times, so it advances with the frames and can overshoot 5 s by part
    // of a frame.
    while (!request->isDone() && waited < kLookupSeconds) {
        waited += engine::Time::deltaTime();
        co_await engine::NextFrame{};
    }
    if (!request->isDone()) {
        request->Abort();
        GameLog::Warn("AndroidTool: {0} gave no answer in {1} s", platform::UrlForLog(url), kLookupSeconds);
        co_return;
    }
    if (request->result() != engine::WebResult::Success) {
        GameLog::Warn("AndroidTool: {0} failed: {1}", platform::UrlForLog(url),
                      request->isHttpError() ? request->error() : std::string("no answer"));
        co_return;
    }
    // With exceptions turned off, malformed text gives a discarded value, which is not an object
    // and so takes the warning branch below.
    const nlohmann::json answer = nlohmann::json::parse(request->text(), nullptr, false);
    if (!answer.is_object()) {
        GameLog::Warn("AndroidTool: {0} answered no JSON object", platform::UrlForLog(url));
        co_return;
    }
    const auto code = answer.find("countryCode");
    // A valid answer overwrites the flag in both directions: "DE" after an earlier "CN" sets it
    // back to false.
    LocateInter = code != answer.end() && code->is_string() && code->get<std::string>() == "CN";
}
