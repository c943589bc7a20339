#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace StatsTests {

struct Reply {
    int status = 200;
    std::string body;
    std::string headers;  // extra header lines, each ending in "\r\n"
};

// A small HTTP/1.1 server on 127.0.0.1 and an ephemeral port, served by threads of the test
// process. It answers every GET by its path (404 for paths it was not told about), closes the
// connection after each answer, and remembers each request target as it arrived.
class LoopbackServer {
public:
    LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;
    ~LoopbackServer();

    std::string Url() const;
    void Answer(const std::string& path, Reply reply);
    // Requests for the path are read but never answered while the server runs.
    void Hang(const std::string& path);
    std::vector<std::string> Targets() const;
    std::size_t RequestCount() const;

private:
    void AcceptConnections();
    void Serve(int connection);
    std::string ReadTarget(int connection) const;
    bool WaitForReply(const std::string& path, Reply& reply);

    int _listener = -1;
    int _port = 0;
    std::atomic<bool> _stopping = false;
    mutable std::mutex _mutex;
    std::condition_variable _changed;
    std::map<std::string, Reply> _replies;
    std::set<std::string> _hanging;
    std::vector<std::string> _targets;
    std::vector<std::thread> _connections;
    std::thread _acceptor;
};

}  // namespace StatsTests
