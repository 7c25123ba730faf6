// Saving a file safely: what is replaced, what is refused, the mode, the owner, and that the
// data reach the disk before the rename and the folder after it; what a killed save left.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include "files/sicherspeichern.h"
#include "files/systemfehler.h"
#include "ordner.h"

using namespace zahlino;
namespace fs = std::filesystem;

namespace {

const std::string Neu = "5\r\n 0 \r\n";

class Speichern : public zahlino::test::OrdnerTest {
protected:
    mode_t umaskVorher = 0;

    void SetUp() override {
        OrdnerAnlegen("speichern");
        umaskVorher = ::umask(022);
    }
    void TearDown() override {
        ::umask(umaskVorher);
        OrdnerEntfernen();
    }
    std::vector<std::string> Inhalt() { return Verzeichnisinhalt(dir); }
    struct stat Status(const fs::path& name) {
        struct stat s {};
        EXPECT_EQ(::stat((dir / name).c_str(), &s), 0) << name;
        return s;
    }
    std::string Nicht(const std::string& Name, const std::string& Grund) {
        return "Datei „" + Name + "“ lässt sich nicht speichern: " + Grund + ".";
    }
};

TEST_F(Speichern, ReplacesRegularFilesAndFollowsLinksToThem) {
    Schreiben("alt.dat", "alter Inhalt, länger als der neue");
    Schreiben("echt.dat", "alt");
    fs::create_symlink("echt.dat", dir / "link.dat");
    fs::create_symlink("link.dat", dir / "link2.dat");  // a chain ends at the file too
    fs::create_directory(dir / "unter");
    Schreiben("unter/tief.dat", "alt");
    fs::create_symlink("unter/tief.dat", dir / "nachunten.dat");

    for (const char* Name : {"alt.dat", "neu.dat", "link.dat", "link2.dat", "nachunten.dat"}) {
        EXPECT_EQ(DateiSpeichern(dir / Name, Neu + Name, dir), "") << Name;
        EXPECT_EQ(Lesen(Name), Neu + Name) << Name;
    }
    // The links are links still, and the files they point to hold what was saved last.
    EXPECT_TRUE(fs::is_symlink(dir / "link.dat"));
    EXPECT_TRUE(fs::is_symlink(dir / "link2.dat"));
    EXPECT_EQ(fs::read_symlink(dir / "link2.dat"), "link.dat");
    EXPECT_EQ(Lesen("echt.dat"), Neu + "link2.dat");
    EXPECT_TRUE(fs::is_symlink(dir / "nachunten.dat"));
    EXPECT_EQ(Lesen("unter/tief.dat"), Neu + "nachunten.dat");
    // No temporary file is left, beside the link or beside the file it points to.
    EXPECT_EQ(Inhalt(), (std::vector<std::string>{"alt.dat", "echt.dat", "link.dat", "link2.dat", "nachunten.dat",
                                                  "neu.dat", "unter"}));
    EXPECT_EQ(fs::directory_entry(dir / "unter").is_directory(), true);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir / "unter"), fs::directory_iterator()), 1);
}

TEST_F(Speichern, RefusesWhatIsNoRegularWritableFileAndLeavesItAlone) {
    Schreiben("echt.dat", "bleibt");
    ASSERT_EQ(::mkfifo((dir / "rohr.dat").c_str(), 0644), 0);
    fs::create_symlink("rohr.dat", dir / "zumrohr.dat");
    fs::create_symlink("/dev/null", dir / "null.dat");
    fs::create_symlink("weg.dat", dir / "kaputt.dat");
    fs::create_symlink("echt.dat/x", dir / "unsinn.dat");
    fs::create_symlink("schleife2.dat", dir / "schleife1.dat");
    fs::create_symlink("schleife1.dat", dir / "schleife2.dat");
    fs::create_symlink("selbst.dat", dir / "selbst.dat");
    Schreiben("fest.dat", "bleibt auch");
    fs::permissions(dir / "fest.dat", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    Schreiben("nurandere.dat", "bleibt auch");
    fs::permissions(dir / "nurandere.dat", fs::perms::owner_read | fs::perms::group_all | fs::perms::others_all);
    fs::create_symlink("fest.dat", dir / "zufest.dat");
    // A link to a pipe without a name, as /dev/stdout is when the output goes into a pipe.
    int Rohr[2];
    ASSERT_EQ(::pipe(Rohr), 0);
    const std::string Ende = std::to_string(Rohr[1]);
    const std::vector<std::string> vorher = Inhalt();

    const std::string Gerät = "das ist keine gewöhnliche Datei";
    const std::string Nirgends = "die symbolische Verknüpfung zeigt auf keine vorhandene Datei";
    const std::string Fest = "die Datei ist schreibgeschützt";
    const std::string Schleife = Systemgrund(std::make_error_code(std::errc::too_many_symbolic_link_levels));
    const struct {
        fs::path Pfad;
        std::string Meldung;
    } Fälle[] = {
        {dir / "rohr.dat", Nicht("rohr.dat", Gerät)},
        {dir / "zumrohr.dat", Nicht("zumrohr.dat", Gerät)},
        {dir / "null.dat", Nicht("null.dat", Gerät)},
        {"/dev/null", Nicht("null", Gerät)},
        {"/proc/self/fd/" + Ende, Nicht(Ende, Gerät)},
        {dir / "kaputt.dat", Nicht("kaputt.dat", Nirgends)},
        {dir / "unsinn.dat", Nicht("unsinn.dat", Nirgends)},
        {dir / "schleife1.dat", Nicht("schleife1.dat", Schleife)},
        {dir / "selbst.dat", Nicht("selbst.dat", Schleife)},
        {dir / "schleife1.dat" / "x.dat", Nicht("x.dat", Schleife)},
        {dir / "fest.dat", Nicht("fest.dat", Fest)},
        {dir / "nurandere.dat", Nicht("nurandere.dat", Fest)},
        {dir / "zufest.dat", Nicht("zufest.dat", Fest)},
    };
    // Tests run as root here too: the refusals do not hang on the rights of whoever runs them.
    for (const auto& fall : Fälle) {
        EXPECT_EQ(DateiSpeichern(fall.Pfad, Neu, dir), fall.Meldung) << fall.Pfad;
    }
    ::close(Rohr[0]);
    ::close(Rohr[1]);
    EXPECT_EQ(Inhalt(), vorher);
    EXPECT_EQ(Lesen("echt.dat"), "bleibt");
    EXPECT_EQ(Lesen("fest.dat"), "bleibt auch");
    EXPECT_EQ(Lesen("nurandere.dat"), "bleibt auch");
    EXPECT_TRUE(fs::is_fifo(fs::symlink_status(dir / "rohr.dat")));
    EXPECT_TRUE(fs::is_character_file(fs::status("/dev/null")));
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(dir / "kaputt.dat")));
    EXPECT_FALSE(fs::exists(dir / "weg.dat"));
}

TEST_F(Speichern, NewFileGetsUmaskedDefaultModeAndReplacedFileKeepsItsOwn) {
    const struct {
        mode_t Umask;
        fs::perms Alt;  // fs::perms::unknown: no old file
        mode_t Erwartet;
    } Fälle[] = {
        {022, fs::perms::unknown, 0644},
        {077, fs::perms::unknown, 0600},
        {0, fs::perms::unknown, 0644},
        {022, static_cast<fs::perms>(0600), 0600},
        {022, static_cast<fs::perms>(0666), 0666},  // not narrowed by the umask
        {077, static_cast<fs::perms>(0640), 0640},
        {022, static_cast<fs::perms>(0755), 0755},
    };
    int k = 0;
    for (const auto& fall : Fälle) {
        const std::string Name = "m" + std::to_string(k++) + ".dat";
        if (fall.Alt != fs::perms::unknown) {
            Schreiben(Name, "alt");
            fs::permissions(dir / Name, fall.Alt);
        }
        ::umask(fall.Umask);
        EXPECT_EQ(DateiSpeichern(dir / Name, Neu, dir), "") << Name;
        ::umask(022);
        EXPECT_EQ(Status(Name).st_mode & 07777, fall.Erwartet) << Name;
        EXPECT_EQ(Lesen(Name), Neu);
    }
}

TEST_F(Speichern, RootKeepsTheOldOwnerAndGroup) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root can give a file to someone else";
    Schreiben("fremd.dat", "alt");
    fs::create_symlink("fremd.dat", dir / "zufremd.dat");
    ASSERT_EQ(::chown((dir / "fremd.dat").c_str(), 4321, 8765), 0);
    ASSERT_EQ(DateiSpeichern(dir / "fremd.dat", Neu, dir), "");
    EXPECT_EQ(Status("fremd.dat").st_uid, 4321u);
    EXPECT_EQ(Status("fremd.dat").st_gid, 8765u);
    ASSERT_EQ(DateiSpeichern(dir / "zufremd.dat", Neu + "2", dir), "");
    EXPECT_EQ(Status("fremd.dat").st_uid, 4321u);
    EXPECT_EQ(Status("fremd.dat").st_gid, 8765u);
    EXPECT_EQ(Lesen("fremd.dat"), Neu + "2");
    // A new file is root's.
    ASSERT_EQ(DateiSpeichern(dir / "neu.dat", Neu, dir), "");
    EXPECT_EQ(Status("neu.dat").st_uid, 0u);
}

// What the sync calls of a save found: for each, whether it was the file or the folder, and
// what the target held at that moment.
struct Beobachtung {
    bool Ordner;
    std::string Ziel;
};
std::vector<Beobachtung> Beobachtet;
fs::path BeobachtetesZiel;
int Fehlschlag = 0;  // the call that fails, counted from 1; 0: none
int Aufrufe = 0;

int Beobachten(int fd) {
    struct stat s {};
    ::fstat(fd, &s);
    std::ifstream i(BeobachtetesZiel, std::ios::binary);
    std::ostringstream t;
    t << i.rdbuf();
    Beobachtet.push_back({S_ISDIR(s.st_mode), t.str()});
    if (++Aufrufe == Fehlschlag) {
        errno = EIO;
        return -1;
    }
    return ::fsync(fd);
}

TEST_F(Speichern, SyncsTheFileBeforeTheRenameAndTheFolderAfterIt) {
    Schreiben("a.dat", "alt");
    BeobachtetesZiel = dir / "a.dat";
    Beobachtet.clear();
    Aufrufe = 0;
    Fehlschlag = 0;
    ASSERT_EQ(DateiSpeichern(dir / "a.dat", Neu, dir, Beobachten), "");
    ASSERT_EQ(Beobachtet.size(), 2u);
    EXPECT_FALSE(Beobachtet[0].Ordner);
    EXPECT_EQ(Beobachtet[0].Ziel, "alt");  // synced while the target is still the old file
    EXPECT_TRUE(Beobachtet[1].Ordner);
    EXPECT_EQ(Beobachtet[1].Ziel, Neu);  // the folder after the rename

    // A failed sync of the file keeps the old file and leaves no temporary file.
    Beobachtet.clear();
    Aufrufe = 0;
    Fehlschlag = 1;
    EXPECT_EQ(DateiSpeichern(dir / "a.dat", "anders", dir, Beobachten), Nicht("a.dat", "Ein-/Ausgabefehler"));
    EXPECT_EQ(Lesen("a.dat"), Neu);
    EXPECT_EQ(Inhalt(), std::vector<std::string>{"a.dat"});

    // A failed sync of the folder comes after the file was replaced, and says so.
    Beobachtet.clear();
    Aufrufe = 0;
    Fehlschlag = 2;
    EXPECT_EQ(DateiSpeichern(dir / "a.dat", "anders", dir, Beobachten),
              "Datei „a.dat“ ist gespeichert, aber ihr Verzeichnis ließ sich nicht auf den Datenträger schreiben: "
              "Ein-/Ausgabefehler.");
    EXPECT_EQ(Lesen("a.dat"), "anders");
    EXPECT_EQ(Inhalt(), std::vector<std::string>{"a.dat"});
}

int Umbringen(int) { return ::kill(::getpid(), SIGKILL); }

TEST_F(Speichern, RemovesTheTemporaryFilesOfKilledSavesOnly) {
    // A child killed in the middle of its save, when its file is written but not yet renamed.
    // It has been waited for: its process id names no process now.
    const pid_t Kind = ::fork();
    if (Kind == 0) {
        (void)DateiSpeichern(dir / "a.dat", "halb", dir, Umbringen);
        ::_exit(0);
    }
    ASSERT_GT(Kind, 0);
    int Ende = 0;
    ASSERT_EQ(::waitpid(Kind, &Ende, 0), Kind);
    ASSERT_TRUE(WIFSIGNALED(Ende));
    const std::string Tot = std::to_string(Kind), Lebt = std::to_string(::getpid());

    Schreiben(".zahlino-" + Tot + "-0123abcd.tmp", "halb");
    Schreiben(".zahlino-" + Tot + "-ffffffff.tmp", "");
    std::vector<std::string> Bleiben = {
        ".zahlino-" + Lebt + "-0123abcd.tmp",  // its writer is still at work
        ".zahlino-1-0123abcd.tmp",              // so is the first process, another user's but root's
        ".zahlino-" + Tot + "-0123ABCD.tmp",
        ".zahlino-" + Tot + "-0123abc.tmp",
        ".zahlino-" + Tot + "-0123abcde.tmp",
        ".zahlino-" + Tot + "-0123abcd.tmp~",
        ".zahlino-" + Tot + ".tmp",
        ".zahlino-0" + Tot + "-0123abcd.tmp",
        ".zahlino--" + Tot + "-0123abcd.tmp",
        "zahlino-" + Tot + "-0123abcd.tmp",
        ".zahlino-0123abcd.tmp",
    };
    for (const std::string& n : Bleiben) Schreiben(n, "fremd");
    // Only regular files go: a link of that name stays, and so does the file it points to.
    Schreiben("ziel", "fremd");
    fs::create_symlink("ziel", dir / (".zahlino-" + Tot + "-00000001.tmp"));
    fs::create_directory(dir / (".zahlino-" + Tot + "-00000002.tmp"));
    Bleiben.insert(Bleiben.end(), {".zahlino-" + Tot + "-00000001.tmp", ".zahlino-" + Tot + "-00000002.tmp", "a.dat",
                                   "ziel"});
    std::sort(Bleiben.begin(), Bleiben.end());

    ASSERT_EQ(DateiSpeichern(dir / "a.dat", Neu, dir), "");
    EXPECT_EQ(Inhalt(), Bleiben);
    EXPECT_EQ(Lesen("ziel"), "fremd");
    EXPECT_EQ(Lesen(".zahlino-" + Lebt + "-0123abcd.tmp"), "fremd");
}

TEST_F(Speichern, RelativeNamesResolveAgainstTheWorkingDirectory) {
    const fs::path alt = fs::current_path();
    fs::current_path(dir);
    const std::string m1 = DateiSpeichern("rel.dat", Neu);
    fs::create_symlink("rel.dat", "zurel.dat");
    const std::string m2 = DateiSpeichern("zurel.dat", Neu + "2");
    const std::string m3 = DateiSpeichern("fehlt/x.dat", Neu);
    fs::current_path(alt);
    EXPECT_EQ(m1, "");
    EXPECT_EQ(m2, "");
    EXPECT_EQ(m3, Nicht("x.dat", "das Verzeichnis „fehlt“ gibt es nicht"));
    EXPECT_EQ(Lesen("rel.dat"), Neu + "2");
    EXPECT_EQ(Inhalt(), (std::vector<std::string>{"rel.dat", "zurel.dat"}));
}

}  // namespace
