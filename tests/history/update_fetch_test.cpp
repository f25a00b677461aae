// One file from a real server, whole or not at all.
#include "history/update_fetch.h"

#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QTimer>

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "history/update_source.h"
#include "history/update_support.h"
#include "support/update_server.h"
#include "workspace/settings.h"

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

using history::Fetch;
using history::Fetched;
using history::FetchEnd;

constexpr qint64 kMostBytes = 300000;
const QString kCertificate = QStringLiteral(SSQ_TEST_DATA "/support/update_server.pem");

class Fetching : public ::testing::Test {
  protected:
    Fetching() {
        for (int byte = 0; byte < 200000; ++byte)
            body += static_cast<char>(byte * 31 % 251);
        const auto file = folder.path() / workspace::toPath(history::kTextPath.sliced(1));
        std::filesystem::create_directories(file.parent_path());
        writeBytes(file, body);
    }

    static Fetched fetch(const history::UpdateSource& source, std::chrono::milliseconds patience = 10s) {
        Fetch fetch(source.proxy, {.patience = patience, .bytes = kMostBytes, .httpsFirst = patience});
        return fetch.run(source.url(history::kTextPath));
    }

    static history::UpdateSource at(const test_support::UpdateServer& server, const QString& scheme = u"http"_s) {
        history::UpdateSource source;
        source.server.setScheme(scheme);
        source.server.setHost(u"127.0.0.1"_s);
        source.server.setPort(server.port());
        return source;
    }

    PlainApplication application;
    ScratchFolder folder;
    QByteArray body;
};

TEST_F(Fetching, GivesTheBytesAsTheyAre) {
    test_support::UpdateServer server(folder.path());
    for (const auto& manner : {u"none"_s, u"moved"_s}) {
        server.setFault(manner);
        const Fetched fetched = fetch(at(server));
        EXPECT_EQ(fetched.end, FetchEnd::Whole) << manner.toStdString();
        EXPECT_EQ(fetched.bytes, body) << manner.toStdString();
    }
}

TEST_F(Fetching, WaitsForASlowServerThatDoesNotFallSilent) {
    test_support::UpdateServer server(folder.path());
    server.setFault(u"drip"_s); // eight parts, a fifth of a second between them
    EXPECT_EQ(fetch(at(server), 1200ms).bytes, body);
}

TEST_F(Fetching, GivesNothingWhenAnythingIsWrong) {
    test_support::UpdateServer server(folder.path());
    for (const auto& fault : {u"missing"_s,
                              u"error"_s,
                              u"empty"_s,
                              u"cut"_s,
                              u"cut-chunk"_s,
                              u"cut-quietly"_s,
                              u"silent"_s,
                              u"slow"_s,
                              u"endless"_s,
                              u"long"_s,
                              u"packed"_s,
                              u"trickle"_s,
                              u"large-headers"_s,
                              u"endless-headers"_s,
                              u"endless-header"_s,
                              u"endless-status"_s,
                              u"trickling-headers"_s,
                              u"moved-to-ftp"_s,
                              u"moved-to-file"_s,
                              u"moved-in-a-circle"_s}) {
        server.setFault(fault);
        const Fetched fetched = fetch(at(server), 300ms);
        EXPECT_EQ(fetched.end, FetchEnd::Failed) << fault.toStdString();
        EXPECT_TRUE(fetched.bytes.isEmpty()) << fault.toStdString();
    }
}

TEST_F(Fetching, TakesNothingWhoseLengthIsNotAnnounced) {
    test_support::UpdateServer server(folder.path());
    for (const auto& manner : {u"unannounced"_s, u"chunked"_s}) { // whole, but nothing would tell if it were not
        server.setFault(manner);
        EXPECT_EQ(fetch(at(server)).end, FetchEnd::Failed) << manner.toStdString();
    }
}

TEST_F(Fetching, SendsChinesePathsAsPercentEncodedUtf8) {
    test_support::UpdateServer server(folder.path());
    fetch(at(server));
    EXPECT_EQ(
        server.takeRequests(),
        QStringList{u"/download/lshm/TXT/%E4%B8%AD%E5%9B%BD%E7%A6%8F%E5%88%A9%E5%BD%A9%E7%A5%A8%E5%8F%8C%E8%89%B2"
                    u"%E7%90%83%E5%8E%86%E5%8F%B2%E5%BC%80%E5%A5%96%E5%8F%B7%E7%A0%81.Txt"_s});
}

TEST_F(Fetching, FailsAtOnceWhereNobodyListens) {
    int port = 0;
    {
        const test_support::UpdateServer gone(folder.path());
        port = gone.port();
    }
    history::UpdateSource source;
    source.server = QUrl(u"http://127.0.0.1:%1"_s.arg(port));
    EXPECT_EQ(fetch(source).end, FetchEnd::Failed);
}

TEST_F(Fetching, EndsWhenItIsCancelled) {
    test_support::UpdateServer server(folder.path());
    server.setFault(u"slow"_s);
    Fetch slow(QNetworkProxy::NoProxy, {.patience = 60s, .bytes = kMostBytes});
    qint64 announced = 0;
    QObject::connect(&slow, &Fetch::progressed, &slow, [&](qint64 received, qint64 total) {
        announced = total;
        if (received > 0)
            slow.cancel();
    });
    const Fetched fetched = slow.run(at(server).url(history::kTextPath));
    EXPECT_EQ(fetched.end, FetchEnd::Cancelled);
    EXPECT_TRUE(fetched.bytes.isEmpty());
    EXPECT_EQ(announced, body.size());
}

TEST_F(Fetching, CancelledBeforeItBeginsAsksNobody) {
    test_support::UpdateServer server(folder.path());
    Fetch fetch(QNetworkProxy::NoProxy);
    fetch.cancel();
    EXPECT_EQ(fetch.run(at(server).url(history::kTextPath)).end, FetchEnd::Cancelled);
    EXPECT_TRUE(server.takeRequests().isEmpty());
}

TEST_F(Fetching, GoesThroughTheProxy) {
    test_support::UpdateServer proxy(folder.path());
    history::UpdateSource source;
    source.server = QUrl(u"http://lottery.invalid:8080"_s);
    source.proxy = QNetworkProxy(QNetworkProxy::HttpProxy, u"127.0.0.1"_s, static_cast<quint16>(proxy.port()));
    EXPECT_EQ(fetch(source).bytes, body);
    ASSERT_EQ(proxy.takeRequests().value(0).left(28), u"http://lottery.invalid:8080/"_s);
}

TEST_F(Fetching, TrustsNoUnknownCertificateAndNoPlainServer) {
    if (!QSslSocket::supportsSsl())
        GTEST_SKIP() << "Qt has no TLS here";
    test_support::UpdateServer secure(folder.path(), kCertificate);
    EXPECT_EQ(fetch(at(secure, u"https"_s)).end, FetchEnd::Failed);
    test_support::UpdateServer plain(folder.path());
    EXPECT_EQ(fetch(at(plain, u"https"_s)).end, FetchEnd::Failed);
}

/// Trusts the test's own certificate for as long as it lives.
class TrustedCertificate {
  public:
    TrustedCertificate() {
        QSslConfiguration trusting = m_before;
        trusting.addCaCertificates(QSslCertificate::fromPath(kCertificate));
        QSslConfiguration::setDefaultConfiguration(trusting);
    }
    ~TrustedCertificate() { QSslConfiguration::setDefaultConfiguration(m_before); }

  private:
    QSslConfiguration m_before = QSslConfiguration::defaultConfiguration();
};

TEST_F(Fetching, TriesHttpsFirstWhereNoSchemeIsTold) {
    if (!QSslSocket::supportsSsl())
        GTEST_SKIP() << "Qt has no TLS here";
    const TrustedCertificate trusted;
    test_support::UpdateServer secure(folder.path(), kCertificate);
    EXPECT_EQ(fetch(at(secure, {})).bytes, body);
    test_support::UpdateServer plain(folder.path());
    EXPECT_EQ(fetch(at(plain, {}), 1s).bytes, body) << "what speaks no TLS is asked over http";
    EXPECT_EQ(plain.takeRequests().size(), 1);
    history::UpdateSource nobody;
    nobody.server = QUrl(u"//127.0.0.1:1"_s);
    EXPECT_EQ(fetch(nobody).end, FetchEnd::Failed);
}

TEST_F(Fetching, FallsToHttpForNothingThatHttpsHasAnswered) {
    if (!QSslSocket::supportsSsl())
        GTEST_SKIP() << "Qt has no TLS here";
    // A plain server stands where http would go: it must not be asked.
    test_support::UpdateServer plain(folder.path());
    {
        test_support::UpdateServer distrusted(folder.path(), kCertificate);
        distrusted.setFault(u"moved-to-http"_s, QString::number(plain.port()));
        EXPECT_EQ(fetch(at(distrusted, {})).end, FetchEnd::Failed) << "its certificate is not trusted";
        EXPECT_TRUE(distrusted.takeRequests().isEmpty());
    }
    const TrustedCertificate trusted;
    test_support::UpdateServer secure(folder.path(), kCertificate);
    for (const auto& fault : {u"missing"_s, u"silent"_s, u"cut"_s}) {
        secure.setFault(fault);
        EXPECT_EQ(fetch(at(secure, {}), 500ms).end, FetchEnd::Failed) << fault.toStdString();
        EXPECT_EQ(secure.takeRequests().size(), 1) << fault.toStdString();
    }
    secure.setFault(u"moved-to-http"_s, QString::number(plain.port()));
    EXPECT_EQ(fetch(at(secure, {})).end, FetchEnd::Failed);
    EXPECT_TRUE(plain.takeRequests().isEmpty());
}

/// A port of this machine that accepts connections and never says anything; full: not even that.
class DeafPort {
  public:
    explicit DeafPort(bool full) {
        sockaddr_in place{};
        place.sin_family = AF_INET;
        place.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        m_listening = ::socket(AF_INET, SOCK_STREAM, 0);
        EXPECT_EQ(::bind(m_listening, reinterpret_cast<sockaddr*>(&place), sizeof place), 0);
        EXPECT_EQ(::listen(m_listening, full ? 0 : 8), 0);
        socklen_t length = sizeof place;
        ::getsockname(m_listening, reinterpret_cast<sockaddr*>(&place), &length);
        m_port = ntohs(place.sin_port);
        for (int waiting = 0; full && waiting < 4; ++waiting) { // the queue of the port is full then
            m_waiting.push_back(::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0));
            ::connect(m_waiting.back(), reinterpret_cast<sockaddr*>(&place), sizeof place);
        }
    }
    ~DeafPort() {
        ::close(m_listening);
        for (const int waiting : m_waiting)
            ::close(waiting);
    }

    QUrl url(const QString& scheme) const { return QUrl(u"%1://127.0.0.1:%2/x"_s.arg(scheme).arg(m_port)); }

  private:
    int m_listening = -1;
    int m_port = 0;
    std::vector<int> m_waiting;
};

TEST_F(Fetching, CanBeCancelledInEveryPhase) {
    const DeafPort full(true), deaf(false);
    test_support::UpdateServer server(folder.path());
    const std::pair<const char*, QUrl> phases[] = {
        {"name lookup", QUrl(u"http://nowhere.invalid/x"_s)},
        {"connection", full.url(u"http"_s)},
        {"TLS", deaf.url(u"https"_s)},
        {"headers", deaf.url(u"http"_s)},
        {"endless headers", at(server).url(history::kTextPath)},
    };
    server.setFault(u"endless-headers"_s);
    for (const auto& [phase, url] : phases) {
        // No limit would end it before the test itself gives up.
        Fetch fetch(QNetworkProxy::NoProxy, {.patience = 10min, .headBytes = qint64{1} << 40});
        QTimer::singleShot(phase == std::string_view("name lookup") ? 0 : 50, &fetch, [&fetch] { fetch.cancel(); });
        EXPECT_EQ(fetch.run(url).end, FetchEnd::Cancelled) << phase;
    }
}

TEST_F(Fetching, CountsTheHeadersOfRedirectsWithTheOthers) {
    test_support::UpdateServer server(folder.path());
    server.setFault(u"moved"_s);
    Fetch enough(QNetworkProxy::NoProxy, {.headBytes = 600});
    EXPECT_EQ(enough.run(at(server).url(history::kTextPath)).end, FetchEnd::Whole);
    Fetch little(QNetworkProxy::NoProxy, {.headBytes = 250}); // each of the two answers has less
    EXPECT_EQ(little.run(at(server).url(history::kTextPath)).end, FetchEnd::Failed);
}

TEST_F(Fetching, IsNeverSentFromHttpsToHttp) {
    if (!QSslSocket::supportsSsl())
        GTEST_SKIP() << "Qt has no TLS here";
    const TrustedCertificate trusted;
    test_support::UpdateServer secure(folder.path(), kCertificate);
    test_support::UpdateServer plain(folder.path());
    EXPECT_EQ(fetch(at(secure, u"https"_s)).bytes, body);
    secure.setFault(u"moved-to-http"_s, QString::number(plain.port()));
    EXPECT_EQ(fetch(at(secure, u"https"_s)).end, FetchEnd::Failed);
    EXPECT_TRUE(plain.takeRequests().isEmpty());
}

TEST(FetchLimitsTest, AreHalfAMinuteBelowAKibibyteASecondAnd64Mebibytes) {
    EXPECT_EQ(history::FetchLimits{}.patience, 30s);
    EXPECT_EQ(history::FetchLimits{}.bytesPerSecond, 1024);
    EXPECT_EQ(history::FetchLimits{}.bytes, 67108864);
    EXPECT_EQ(history::FetchLimits{}.headBytes, 65536);
}

class Sources : public ::testing::Test {
  protected:
    std::optional<history::UpdateSource> with(const QString& host, const QString& port = {},
                                              const QString& scheme = {}, const QString& proxy = {}) {
        workspace::Settings settings(folder.path());
        const std::pair<QString, QString> values[] = {
            {u"Host"_s, host}, {u"Port"_s, port}, {u"Scheme"_s, scheme}, {u"Proxy"_s, proxy}};
        for (const auto& [key, value] : values)
            if (settings.value(u"AHXLOTQ"_s, u"Update"_s, key) != value)
                settings.set(u"AHXLOTQ"_s, u"Update"_s, key, value);
        return history::updateSource(settings);
    }

    ScratchFolder folder;
};

TEST_F(Sources, AreOfEitherSchemeOnTheUsualPortUnlessToldOtherwise) {
    EXPECT_FALSE(history::updateSource(workspace::Settings(folder.path())));
    EXPECT_EQ(with(u"example.com"_s)->url(u"/a b/红.Txt"_s).toEncoded(), "//example.com/a%20b/%E7%BA%A2.Txt");
    EXPECT_EQ(with(u"example.com"_s, u"81"_s, u"http"_s)->url(u"/x"_s).toString(), u"http://example.com:81/x"_s);
    EXPECT_EQ(with(u" example.com "_s, u"8080"_s, u"HTTPS"_s)->url(u"/x"_s).toString(),
              u"https://example.com:8080/x"_s);
    EXPECT_EQ(with(u"::1"_s, u"80"_s)->url(u"/x"_s).toString(), u"//[::1]:80/x"_s);
    EXPECT_EQ(with(u"example.com"_s)->proxy.type(), QNetworkProxy::NoProxy);
}

TEST_F(Sources, AreNoneWhenASettingMakesNoSense) {
    EXPECT_FALSE(with({}, u"80"_s));
    EXPECT_FALSE(with(u"http://example.com/"_s));
    for (const auto& port : {u"0"_s, u"65536"_s, u"-1"_s, u"8o"_s})
        EXPECT_FALSE(with(u"example.com"_s, port)) << port.toStdString();
    for (const auto& scheme : {u"ftp"_s, u"file"_s, u"http:"_s})
        EXPECT_FALSE(with(u"example.com"_s, {}, scheme)) << scheme.toStdString();
    for (const auto& proxy : {u"proxy"_s, u"ftp://proxy:21"_s, u"http://:80"_s, u"pro xy:80"_s, u"proxy:0"_s})
        EXPECT_FALSE(with(u"example.com"_s, {}, {}, proxy)) << proxy.toStdString();
}

TEST_F(Sources, TakeAProxyWithItsKindUserAndPassword) {
    const auto plain = with(u"example.com"_s, {}, {}, u"proxy.lan:3128"_s);
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->proxy, QNetworkProxy(QNetworkProxy::HttpProxy, u"proxy.lan"_s, 3128));
    const auto lowest = with(u"example.com"_s, u"1"_s, {}, u"proxy.lan:1"_s);
    ASSERT_TRUE(lowest);
    EXPECT_EQ(lowest->proxy.port(), 1);
    EXPECT_EQ(lowest->server.port(), 1);
    const auto highest = with(u"example.com"_s, u"65535"_s, {}, u"proxy.lan:65535"_s);
    ASSERT_TRUE(highest);
    EXPECT_EQ(highest->proxy.port(), 65535);
    EXPECT_EQ(highest->server.port(), 65535);
    const auto socks = with(u"example.com"_s, {}, {}, u"socks5://li:p%40ss@10.0.0.1:1080"_s);
    ASSERT_TRUE(socks);
    EXPECT_EQ(socks->proxy, QNetworkProxy(QNetworkProxy::Socks5Proxy, u"10.0.0.1"_s, 1080, u"li"_s, u"p@ss"_s));
}

} // namespace
