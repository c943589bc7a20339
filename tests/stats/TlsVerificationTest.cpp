#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include "platform/http/HttpClient.h"
#include "tests/support/LoopbackServer.h"

namespace {

using namespace std::chrono_literals;

// An HTTPS server on loopback with a self-signed certificate, run by the openssl tool.
class SelfSignedServer {
public:
    SelfSignedServer() : _dir(std::filesystem::temp_directory_path() / ("tls-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(_dir);
        const std::string key = (_dir / "key.pem").string(), cert = (_dir / "cert.pem").string();
        const std::string make = "openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj /CN=127.0.0.1 -keyout " +
                                 key + " -out " + cert + " >/dev/null 2>&1";
        if (std::system(make.c_str()) != 0) return;
        _port = [] {
            StatsTests::LoopbackServer probe;
            return probe.Url().substr(probe.Url().rfind(':') + 1);
        }();
        _pid = fork();
        if (_pid == 0) {
            if (!freopen("/dev/null", "w", stdout) || !freopen("/dev/null", "w", stderr)) _exit(127);
            execlp("openssl", "openssl", "s_server", "-quiet", "-www", "-accept", _port.c_str(), "-cert", cert.c_str(),
                   "-key", key.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
    }
    ~SelfSignedServer() {
        if (_pid > 0) {
            kill(_pid, SIGTERM);
            waitpid(_pid, nullptr, 0);
        }
        std::filesystem::remove_all(_dir);
    }

    bool Running() const { return _pid > 0; }
    std::string Url() const { return "https://127.0.0.1:" + _port + "/"; }

private:
    std::filesystem::path _dir;
    std::string _port;
    pid_t _pid = -1;
};

// Returns the finished request's response; the server may need a moment to start listening.
Platform::HttpResponse FetchOnceListening(const std::string& url) {
    Platform::HttpClient client;
    for (int attempt = 0; attempt < 50; ++attempt) {
        auto request = client.Get(url, 2s);
        while (!request->Done()) {
            client.Poll();
            std::this_thread::sleep_for(1ms);
        }
        if (request->Response().failure.find("onnect") == std::string::npos) return request->Response();
        std::this_thread::sleep_for(50ms);
    }
    return Platform::HttpResponse::FailedWith("server never listened");
}

TEST(TlsVerification, SelfSignedCertificateIsRefused) {
    SelfSignedServer server;
    if (!server.Running()) GTEST_SKIP() << "no openssl tool to run a TLS server";
    const Platform::HttpResponse response = FetchOnceListening(server.Url());
    EXPECT_TRUE(response.Failed());
    EXPECT_THAT(response.failure, testing::HasSubstr("certificate"));
    EXPECT_TRUE(response.body.empty());
}

}  // namespace
