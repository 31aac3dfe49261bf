#include "CloudTest.h"

#include <TestFiles.h>
#include <WebDavServer.h>

#include <nuvs/NUVSCloudSettings.h>

#include <QUrl>

#include <map>

using namespace CloudRequests;

namespace {

using Tree = QMap<QString, QByteArray>;

// An account and where it lies on this machine.
struct Place {
    CCloudAccount account;
    QString folder;
    QByteArray certificates;

    QString Root() const { return folder + '/' + account.product; }
    bool HasPassword() const { return !account.password.isEmpty(); }
};

const QString s_password = CWebDavSettings().password;

const std::map<QString, CWebDavSettings>& servers()
{
    using S = CWebDavSettings;
    static const std::map<QString, CWebDavSettings> all = {
        {"rclone", {S::Rclone, S::Basic, false}},
        {"rclone with TLS", {S::Rclone, S::Basic, true}},
        {"Apache", {S::Apache, S::Basic, false}},
        {"Apache with a Chinese password", {S::Apache, S::Basic, false, "爱丽丝", "芝麻 100% sesame"}},
        {"Apache with Digest", {S::Apache, S::Digest, false}},
        {"Apache with Digest and TLS", {S::Apache, S::Digest, true}}};
    return all;
}

const QVector<QPair<QString, QByteArray>>& awkwardFiles()
{
    static const QVector<QPair<QString, QByteArray>> files = {{"plain.json", "{}"},
                                                              {"empty.json", ""},
                                                              {"木纹 橡木.json", "纹理"},
                                                              {"two  blanks .png", someBytes(100)},
                                                              {"50% & #1 + more.json", "%"},
                                                              {"it's \"quoted\" [1];@=,!$(~).json", "q"},
                                                              {"%2e%2e%2fnot decoded.json", "%"},
                                                              {"<xml>&amp;?query.json", "<"},
                                                              {"large.png", someBytes(5 * 1024 * 1024 + 1)}};
    return files;
}

}  // namespace

class TestCloudServers : public CCloudTest {
    Q_OBJECT

private:
    std::map<QString, std::unique_ptr<CWebDavServer>> m_servers;

    void EachPlace()
    {
        QTest::addColumn<QString>("name");
        for (const char* name : {"local folder", "address of a folder"})
            QTest::newRow(name) << name;
        for (const auto& server : servers())
            QTest::newRow(qPrintable(server.first)) << server.first;
    }

    // Each test has a root of its own. Null when the server's program is not installed.
    std::unique_ptr<Place> FindPlace(const QString& name)
    {
        Place place;
        if (name == "local folder")
            place = LocalPlace();
        else if (name == "address of a folder")
            place = FolderPlace();
        else if (CWebDavServer::IsInstalled(servers().at(name).program))
            place = ServerPlace(name);
        else
            return nullptr;
        place.account.product = QTest::currentTestFunction();
        return std::make_unique<Place>(place);
    }

    Place LocalPlace()
    {
        const QString folder = NewFolder();
        setNUVSCloudSettings({20 * 1000, folder});
        return {{"alice", "", ""}, folder + "/alice", {}};
    }

    Place FolderPlace()
    {
        const QString folder = NewFolder();
        return {{"alice", "", QUrl::fromLocalFile(folder).toString(QUrl::FullyEncoded)}, folder, {}};
    }

    Place ServerPlace(const QString& name)
    {
        auto& server = m_servers[name];
        const CWebDavSettings& settings = servers().at(name);
        if (!server)
            server = std::make_unique<CWebDavServer>(settings);
        if (!server->GetError().isEmpty())
            qFatal("%s", qPrintable(server->GetError()));
        trustOnly(server->GetCertificate());
        return {
            {settings.user, settings.password, server->GetAddress()}, server->GetFolder(), server->GetCertificate()};
    }

private slots:
    void loginChecksTheAccount_data() { EachPlace(); }

    void loginChecksTheAccount()
    {
        QFETCH(QString, name);
        const auto place = FindPlace(name);
        if (!place)
            QSKIP("not installed");
        const CCloudAccount& account = place->account;
        const auto told = [](CCloudAccount wrong, QString CCloudAccount::*field, const QString& value) {
            wrong.*field = value;
            const auto outcome = Login(wrong).Wait();
            return outcome.Told() + (outcome.result.success == (outcome.Told() == "done") ? "" : ", success differs");
        };
        if (place->HasPassword()) {
            QCOMPARE(told(account, &CCloudAccount::password, "wrong"), QString("NUVS_000008"));
            QCOMPARE(told(account, &CCloudAccount::user, "mallory"), QString("NUVS_000008"));
        }
        if (!account.address.isEmpty())
            QCOMPARE(told(account, &CCloudAccount::address, account.address + "/missing/"), QString("NUVS_000006"));
        QCOMPARE(told(account, &CCloudAccount::address, "ftp://127.0.0.1/"), QString("NUVS_000007"));
        QCOMPARE(told(account, &CCloudAccount::address, "http://alice:secret@127.0.0.1/"), QString("NUVS_000007"));
        QCOMPARE(told(account, &CCloudAccount::product, "../up"), QString("NUVS_000007"));
        QVERIFY(!getNUVSCloudService()->accountService()->isLogin());
        QCOMPARE(Children().Wait().Told(), QString("NUVS_000002"));
        QCOMPARE(visibleTree(place->folder).keys().filter("loginChecks"), QStringList());

        QCOMPARE(told(account, &CCloudAccount::user, account.user), QString("done"));
        QVERIFY(getNUVSCloudService()->accountService()->isLogin());
        QCOMPARE(told(account, &CCloudAccount::user, account.user), QString("done"));
        QCOMPARE(told(account, &CCloudAccount::user, "bob"), QString("NUVS_000013"));
        QVERIFY(getNUVSCloudService()->accountService()->isLogin());
        QCOMPARE(Children().Wait().Told(), QString("done"));
        QCOMPARE(marksIn(place->Root()).size(), 1);

        const auto logout = Logout();
        QVERIFY(!getNUVSCloudService()->accountService()->isLogin());
        QCOMPARE(logout.Wait().Told(), QString("done"));
        QCOMPARE(marksIn(place->Root()).size(), 0);
    }

    void filesComeBackAsTheyWere_data() { EachPlace(); }

    void filesComeBackAsTheyWere()
    {
        QFETCH(QString, name);
        const auto place = FindPlace(name);
        if (!place)
            QSKIP("not installed");
        QCOMPARE(Login(place->account).Wait().Told(), QString("done"));
        const QString folderName = "Texture Files #1 纹理 100%";
        const auto made = CreateFolder(folderName).Wait();
        QCOMPARE(made.Told(), QString("done"));
        QCOMPARE(made.result.name, folderName);

        const QString here = NewFolder(), back = NewFolder() + "/made/when missing";
        for (const auto& file : awkwardFiles()) {
            const auto sent = Upload(made.result.id, writeFile(here + '/' + file.first, file.second)).Wait();
            QCOMPARE(sent.Told(), QString("done"));
            QCOMPARE(sent.result.name, file.first);
            QCOMPARE(sent.result.size, qint64(file.second.size()));
        }
        // Replaced by the same name.
        QCOMPARE(Upload(made.result.id, writeFile(here + "/plain.json", "{\"new\":1}")).Wait().Told(), QString("done"));
        const QString remote = place->Root() + '/' + folderName;
        QCOMPARE(visibleTree(remote), visibleTree(here));
        QCOMPARE(visibleTree(place->Root()).size(), awkwardFiles().size() + 1);

        const auto listing = Children(made.result.id).Wait();
        QCOMPARE(listing.Told(), QString("done"));
        QCOMPARE(listing.result.items.size(), awkwardFiles().size());
        QString last;
        for (const NUVSCloudFileItem& item : listing.result.items) {
            QVERIFY(!item.isFolder && last < item.name);
            last = item.name;
            QCOMPARE(item.size, QFileInfo(here + '/' + item.name).size());
            QVERIFY(item.modified.isValid() && qAbs(item.modified.secsTo(QDateTime::currentDateTimeUtc())) < 3600);
            const auto got = Download(item.id, back + '/' + item.name).Wait();
            QCOMPARE(got.Told(), QString("done"));
            QCOMPARE(got.progress, item.size);
        }
        QCOMPARE(visibleTree(back), visibleTree(here));

        QCOMPARE(Delete(listing.result.items[0].id).Wait().Told(), QString("done"));
        QCOMPARE(Delete(listing.result.items[0].id).Wait().Told(), QString("NUVS_000005"));
        QCOMPARE(Download(listing.result.items[0].id, back + "/never").Wait().Told(), QString("error"));
        QCOMPARE(visibleTree(back), visibleTree(here));
        QCOMPARE(Delete(made.result.id).Wait().Told(), QString("done"));
        QCOMPARE(Children(made.result.id).Wait().Told(), QString("NUVS_000006"));
        QCOMPARE(CreateFolder("in nothing", made.result.id).Wait().Told(), QString("NUVS_000006"));
        QCOMPARE(Upload(made.result.id, here + "/plain.json").Wait().Told(), QString("error"));
        QCOMPARE(Children().Wait().result.items.size(), 0);
        QCOMPARE(visibleTree(place->Root()), Tree());
    }

    void namesAreTakenOnce_data() { EachPlace(); }

    void namesAreTakenOnce()
    {
        QFETCH(QString, name);
        const auto place = FindPlace(name);
        if (!place)
            QSKIP("not installed");
        QCOMPARE(Login(place->account).Wait().Told(), QString("done"));
        const auto first = CreateFolder("JsonFiles").Wait();
        const auto inner = CreateFolder("inner", first.result.id).Wait();
        QCOMPARE(first.Told() + ' ' + inner.Told(), QString("done done"));
        for (const QString& parent : {QString(), first.result.id}) {
            const auto again = CreateFolder(parent.isEmpty() ? "JsonFiles" : "inner", parent).Wait();
            QCOMPARE(again.Told(), QString("NUVS_000001"));
            QCOMPARE(again.result.id, parent.isEmpty() ? first.result.id : inner.result.id);
        }
        QCOMPARE(idOf("JsonFiles"), first.result.id);
        const QString here = NewFolder();
        QCOMPARE(Upload(first.result.id, writeFile(here + "/a.json", "{}")).Wait().Told(), QString("done"));
        const Tree before = visibleTree(place->Root());

        // A folder stands where a file would, and the other way round; neither is replaced.
        QCOMPARE(Upload(first.result.id, writeFile(here + "/inner", "file")).Wait().Told(), QString("error"));
        QCOMPARE(CreateFolder("a.json", first.result.id).Wait().Told(), QString("NUVS_000001"));
        QCOMPARE(CreateFolder("").Wait().Told(), QString("NUVS_000011"));
        for (const char* unsafe : {"..", ".", "a/b", "a\\b", "/", ".session-0123", "line\nbreak"})
            QCOMPARE(CreateFolder(unsafe).Wait().Told(), QString("NUVS_000007"));
        for (const char* forged : {"..", "../..", "JsonFiles/../..", "/etc", "..\\..", "%2e%2e", "//elsewhere/x",
                                   "file:///etc", "http://127.0.0.2/"}) {
            QVERIFY2(Children(forged).Wait().Told().startsWith("NUVS_00000"), forged);
            QVERIFY2(Delete(forged).Wait().Told().startsWith("NUVS_00000"), forged);
            QCOMPARE(Upload(forged, here + "/a.json").Wait().Told(), QString("error"));
            QCOMPARE(Download(forged, here + "/never").Wait().Told(), QString("error"));
        }
        QCOMPARE(Upload({}, "").Wait().Told(), QString("error"));
        QCOMPARE(Upload({}, here + "/missing").Wait().Told(), QString("error"));
        QCOMPARE(Upload({}, here).Wait().Told(), QString("error"));
        QCOMPARE(Upload({}, "/dev/zero").Wait().Told(), QString("error"));
        QCOMPARE(Download(first.result.id, here + "/never").Wait().Told(), QString("error"));
        // A folder is in the way, and what should be a folder is a file.
        const QString file = idOf("a.json", first.result.id);
        QCOMPARE(Download(file, here).Wait().Told(), QString("error"));
        QCOMPARE(Download(file, here + "/a.json/b").Wait().Told(), QString("error"));
        // Where there was no answer to be had there is neither a half nor a temporary file.
        QCOMPARE(QDir(here).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList({"a.json", "inner"}));
        QCOMPARE(visibleTree(place->Root()), before);
    }

    void theLaterSessionLasts_data() { EachPlace(); }

    void theLaterSessionLasts()
    {
        QFETCH(QString, name);
        const auto place = FindPlace(name);
        if (!place)
            QSKIP("not installed");
        const QString here = NewFolder();
        const QString small = writeFile(here + "/small.json", "{}"),
                      large = writeFile(here + "/large", someBytes(5000000));
        QCOMPARE(Login(place->account).Wait().Told(), QString("done"));
        const QString folder = CreateFolder("JsonFiles").Wait().result.id;
        const QString file = Upload(folder, small).Wait().result.id;
        const Tree before = visibleTree(place->Root());
        const QVector<std::function<QString()>> operations = {
            [&] { return Children().Wait().Told(); },
            [&] { return Children(folder).Wait().Told(); },
            [&] { return CreateFolder("new").Wait().Told(); },
            [&] { return CreateFolder("JsonFiles").Wait().Told(); },
            [&] { return CreateFolder("new", folder).Wait().Told(); },
            [&] { return Upload({}, small).Wait().Told(); },
            [&] { return Upload(folder, large).Wait().Told(); },
            [&] { return Download(file, here + "/never").Wait().Told(); },
            [&] { return Delete(file).Wait().Told(); },
        };
        CCloudAccount elsewhere = place->account;
        if (elsewhere.address.isEmpty())  // another process does not know of this one's settings
            elsewhere.address = QUrl::fromLocalFile(place->folder).toString(QUrl::FullyEncoded);
        for (int i = 0; i < operations.size(); ++i) {
            QCOMPARE(Login(place->account).Wait().Told(), QString("done"));
            QCOMPARE(logInElsewhere(elsewhere, place->certificates), QByteArray("login: done\n"));
            QCOMPARE(QString("%1 %2").arg(i).arg(operations[i]()), QString("%1 NUVS_000002").arg(i));
            QVERIFY(!getNUVSCloudService()->accountService()->isLogin());
            QCOMPARE(Children().Wait().Told(), QString("NUVS_000002"));
            QCOMPARE(marksIn(place->Root()).size(), 1);
        }
        QVERIFY(!QFile::exists(here + "/never"));
        QCOMPARE(visibleTree(place->Root()), before);
        QCOMPARE(Login(place->account).Wait().Told(), QString("done"));
        QCOMPARE(Children(folder).Wait().result.items.value(0).id, file);
    }

    void certificatesMustBeTrusted_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("rclone") << "rclone with TLS";
        QTest::newRow("Apache") << "Apache with Digest and TLS";
    }

    void certificatesMustBeTrusted()
    {
        QFETCH(QString, name);
        const auto place = FindPlace(name);
        if (!place)
            QSKIP("not installed");
        // A connection of an earlier login may stand; another host name needs another.
        CCloudAccount account = place->account;
        account.address.replace("127.0.0.1", "localhost");
        const auto wrongName = Login(account).Wait();
        QCOMPARE(wrongName.Told(), QString("error"));
        QCOMPARE(wrongName.error, QNetworkReply::SslHandshakeFailedError);
        const CWebDavServer other(servers().at(name));
        account.address = other.GetAddress();
        const auto unknown = Login(account).Wait();
        QCOMPARE(unknown.Told(), QString("error"));
        QCOMPARE(unknown.error, QNetworkReply::SslHandshakeFailedError);
        QVERIFY(!getNUVSCloudService()->accountService()->isLogin());
        QCOMPARE(visibleTree(other.GetFolder()), Tree());

        // Within a session as well, for each connection that is made.
        QCOMPARE(Login(place->account).Wait().Told(), QString("done"));
        trustOnly({});
        const QString path = writeFile(NewFolder() + "/secret.png", someBytes(2000 * 1000));
        QCOMPARE(Upload({}, path).Wait().Told(), QString("error"));
        QCOMPARE(visibleTree(place->Root()), Tree());
    }
};

MATERIAL_TEST_MAIN(TestCloudServers)

#include "TestCloudServers.moc"
