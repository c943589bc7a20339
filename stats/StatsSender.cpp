#include "stats/StatsSender.h"

#include <utility>

#include "platform/GameObject.h"
#include "platform/Services.h"
#include "platform/Time.h"
#include "platform/http/HttpSystem.h"
#include "stats/QueryEncoder.h"
#include "stats/Utf8.h"

namespace StatsClient {

namespace {
constexpr std::size_t keyLength = 6;
constexpr double playingIntervalSeconds = 60;
constexpr double sessionLifetimeSeconds = 600;
constexpr long httpOk = 200;
constexpr const char* okAnswer = "ok";
}  // namespace

StatsSender* StatsSender::Get() {
    Platform::GameObject* object = Platform::GameObject::Find("StatsSender");
    return object ? object->GetComponent<StatsSender>() : nullptr;
}

StatsSender::StatsSender() : _lastCommunicationTime(Platform::Time::UtcNow()) {}

void StatsSender::Init(std::string url, std::string game) {
    _url = std::move(url);
    _game = std::move(game);
    _statsData.emplace(Platform::Services::Preferences());
    _shouldStart = true;
    if (_url.empty()) _disabled = true;
}

void StatsSender::Event(const std::string& name) { Event(name, {}); }

void StatsSender::Event(const std::string& name, StatsParameters parameters) {
    RestartSessionIfNeeded();
    _events.push_back({name, std::move(parameters)});
}

void StatsSender::Playing() {
    RestartSessionIfNeeded();
    if (GetSecondsSinceLastCommunication() > playingIntervalSeconds) _sendPlaying = true;
    SendDailyPlayingEvent();
}

double StatsSender::GetSecondsSinceLastCommunication() const {
    return std::chrono::duration<double>(Platform::Time::UtcNow() - _lastCommunicationTime).count();
}

int StatsSender::GetSessionNumber() const { return _statsData ? _statsData->GetSessionNumber() : 0; }

// A routine started here runs up to its first wait at once, so a batch started in this frame
// has already cleared a due "playing" notice.
void StatsSender::Update() {
    if (_disabled || !_statsData) return;
    if (_shouldStart && !_starting) {
        _starting = true;
        StartCoroutine(InitAndStartSessionCoroutine());
    }
    if (!_started) return;
    if (!_events.empty() && !_sendingEvents) {
        _sendingEvents = true;
        StartCoroutine(SendEventsCoroutine(std::exchange(_events, {})));
    }
    if (_sendPlaying) StartCoroutine(SendPlayingCoroutine());
}

void StatsSender::RestartSessionIfNeeded() {
    if (GetSecondsSinceLastCommunication() <= sessionLifetimeSeconds) return;
    _started = false;
    _shouldStart = true;
}

void StatsSender::SendDailyPlayingEvent() {
    if (_disabled || !_started || _lastDailyPlayingDate == _todayDate) return;
    const int count = StatsData::NextCount(_statsData->GetDailyPlayingDayCount());
    _statsData->SetDailyPlayingDayCount(count);
    Event("daily_playing", {{"day", std::to_string(count)}});
    _lastDailyPlayingDate = _todayDate;
    _statsData->SetLastDailyPlayingDate(_todayDate);
}

Platform::Coroutine StatsSender::InitAndStartSessionCoroutine() {
    _sendPlaying = false;
    const Request request = Send(GetUrl("init"));
    co_await *request;
    const std::optional<std::string> answer = GetData(*request);
    const std::vector<std::size_t> characters = answer ? Utf8::CharacterStarts(*answer) : std::vector<std::size_t>{};
    if (characters.size() != keyLength + StatsData::DayStampLength) {
        _disabled = true;
        co_return;
    }
    _key = answer->substr(0, characters[keyLength]);
    _todayDate = answer->substr(characters[keyLength]);
    _lastDailyPlayingDate = _statsData->GetLastDailyPlayingDate();
    _statsData->Init(_todayDate);
    co_await StartSessionCoroutine();
}

Platform::Coroutine StatsSender::StartSessionCoroutine() {
    _statsData->UpdateSessions(_todayDate);
    const Request request = Communicate("start", {{"sk", _key},
                                                  {"gn", _game},
                                                  {"ft", _statsData->GetFirstTime()},
                                                  {"sn", std::to_string(_statsData->GetSessionNumber())},
                                                  {"snd", std::to_string(_statsData->GetSessionNumberToday())}});
    co_await *request;
    if (GetData(*request) == okAnswer)
        _started = true;
    else
        _disabled = true;
    _shouldStart = false;
    _starting = false;
}

// Runs to its end even when a request fails or the session restarts meanwhile.
Platform::Coroutine StatsSender::SendEventsCoroutine(std::vector<StatsEvent> events) {
    _sendPlaying = false;
    for (StatsEvent& statsEvent : events) co_await SendEventCoroutine(std::move(statsEvent));
    _sendingEvents = false;
}

Platform::Coroutine StatsSender::SendEventCoroutine(StatsEvent statsEvent) {
    StatsParameters query{{"sk", _key}, {"n", statsEvent.Name}};
    for (std::size_t i = 0; i < statsEvent.Params.size(); ++i) {
        const std::string number = std::to_string(i + 1);
        query.emplace_back("p" + number, statsEvent.Params[i].first);
        query.emplace_back("pv" + number, statsEvent.Params[i].second);
    }
    const Request request = Communicate("event", query);
    co_await *request;
    if (GetData(*request) != okAnswer) _disabled = true;
}

Platform::Coroutine StatsSender::SendPlayingCoroutine() {
    _sendPlaying = false;
    const Request request = Communicate("playing", {{"sk", _key}});
    co_await *request;
    if (GetData(*request) != okAnswer) _disabled = true;
}

StatsSender::Request StatsSender::Communicate(const std::string& action, const StatsParameters& parameters) {
    _lastCommunicationTime = Platform::Time::UtcNow();
    return Send(GetUrl(action, parameters));
}

StatsSender::Request StatsSender::Send(const std::string& url) const {
    return Platform::HttpSystem::Get(url, RequestTimeout);
}

// An answer is the body of a 200 reply that reads as UTF-8 text; anything else is none.
std::optional<std::string> StatsSender::GetData(const Platform::HttpRequest& request) {
    const Platform::HttpResponse& response = request.Response();
    if (response.Failed() || response.status != httpOk || !Utf8::IsValid(response.body)) return std::nullopt;
    return response.body;
}

std::string StatsSender::GetUrl(const std::string& action) const { return GetUrl(action, {}); }

std::string StatsSender::GetUrl(const std::string& action, const StatsParameters& parameters) const {
    std::string url = _url + "/" + action;
    if (!parameters.empty()) url += "?" + QueryEncoder::Query(parameters);
    return url;
}

}  // namespace StatsClient
