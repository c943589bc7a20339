#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Coroutine.h"
#include "platform/http/HttpClient.h"
#include "stats/StatsData.h"
#include "stats/StatsEvent.h"

namespace StatsClient {

// The client of the usage-statistics server, on the "StatsSender" object of the engine
// scene. It opens a session, sends queued events one request at a time and a "playing"
// notice while the player is active, and switches itself off for the run at its first failure.
class StatsSender : public Platform::Component {
public:
    static StatsSender* Get();

    // Configured: a request still unfinished after this long has failed.
    std::chrono::milliseconds RequestTimeout = Platform::HttpClient::DefaultTimeout;

    StatsSender();

    // An empty url keeps the sender off for the run: nothing is sent.
    void Init(std::string url, std::string game);
    void Event(const std::string& name);
    void Event(const std::string& name, StatsParameters parameters);
    // A handled press on the board.
    void Playing();
    double GetSecondsSinceLastCommunication() const;
    int GetSessionNumber() const;
    // True once the sender has switched itself off.
    bool Disabled() const { return _disabled; }

protected:
    void Update() override;

private:
    using Request = std::unique_ptr<Platform::HttpRequest>;

    void RestartSessionIfNeeded();
    void SendDailyPlayingEvent();
    Platform::Coroutine InitAndStartSessionCoroutine();
    Platform::Coroutine StartSessionCoroutine();
    Platform::Coroutine SendEventsCoroutine(std::vector<StatsEvent> events);
    Platform::Coroutine SendEventCoroutine(StatsEvent statsEvent);
    Platform::Coroutine SendPlayingCoroutine();
    // Sends a request that counts as communication with the server.
    Request Communicate(const std::string& action, const StatsParameters& parameters);
    Request Send(const std::string& url) const;
    static std::optional<std::string> GetData(const Platform::HttpRequest& request);
    std::string GetUrl(const std::string& action) const;
    std::string GetUrl(const std::string& action, const StatsParameters& parameters) const;

    std::string _url;
    std::string _game;
    std::string _key;
    bool _shouldStart = false;
    bool _starting = false;
    bool _started = false;
    bool _disabled = false;
    std::string _todayDate;
    std::string _lastDailyPlayingDate;
    std::optional<StatsData> _statsData;
    std::vector<StatsEvent> _events;
    bool _sendingEvents = false;
    bool _sendPlaying = false;
    std::chrono::system_clock::time_point _lastCommunicationTime;
};

}  // namespace StatsClient
