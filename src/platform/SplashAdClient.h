#pragma once
// The splash network's client (full-screen splash ads of a second ad network): initialise with an
// application id and a channel, load one splash request at a time and show a loaded ad. Listeners are called
// on the main thread at a frame step.
#include <functional>
#include <memory>
#include <string>

namespace platform {

struct SplashAdError {
    int code = 0;
    std::string message;
};

struct SplashConfig {
    std::string appId;
    std::string channel;
};

struct SplashRequest {
    std::string slotId;
    std::string appName;
    int logoResourceId = 0;
};

// Events of a shown splash ad; an empty member is not called.
struct SplashAdListener {
    std::function<void(const SplashAdError&)> OnError;
    std::function<void()> OnImpression;
    std::function<void()> OnClick;
    std::function<void()> OnOpened;
    std::function<void()> OnSkipped;
    std::function<void()> OnFinished;
    std::function<void()> OnClosed;
};

class ISplashAd {
public:
    virtual ~ISplashAd() = default;
    virtual void SetInteractionListener(SplashAdListener listener) = 0;
    virtual void Show() = 0;
};

class ISplashAdClient {
public:
    using InitListener = std::function<void()>;
    // Exactly one of `ad` and `error` is set.
    using LoadListener = std::function<void(std::shared_ptr<ISplashAd> ad, const SplashAdError* error)>;

    virtual ~ISplashAdClient() = default;
    virtual bool IsInitialized() const = 0;
    virtual void Initialize(const SplashConfig& config, InitListener onInitialized) = 0;
    virtual std::string Name() const = 0;
    virtual std::string VersionName() const = 0;
    virtual int VersionCode() const = 0;
    virtual void Load(const SplashRequest& request, LoadListener listener) = 0;
    // The resource id of a drawable by name (0 when there is none).
    virtual int DrawableId(const std::string& name) const = 0;
};

}  // namespace platform
