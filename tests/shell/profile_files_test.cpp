/*
 * Checks that a profile survives in two text files, pni.txt for the numbers and psi.txt for the
 * names, through damage, full disks, links and kills. A save writes drafts ending in ".new" and
 * then renames them into place, numbers first, and a load completes a save that stopped between
 * the two renames. What a load finds damaged is moved to a ".damaged" name by the next save. Tests
 * therefore go through reload, which acts as a new start of the program, before they judge what a
 * save left behind.
 */
#include "shell/profile_files.h"

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <limits>
#include <random>
#include <set>
#include <sstream>
#include <thread>

#include "shell/profile_text.h"
#include "support/scratch_directory.h"

namespace stackspell {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Optional;
using testing::StartsWith;

/// A profile that is recognisable in both files.
Profile marked(int mark) {
  Profile profile;
  // The mark is both the name and the first number, so a pair mixed from two saves equals no
  // marked profile.
  profile.store(1, {std::to_string(mark), static_cast<double>(mark)});
  return profile;
}

std::string repeated(std::string_view text, int times) {
  std::string all;
  while (times-- > 0) all += text;
  return all;
}

struct Files : testing::Test {
  /// As the next start of the program finds it.
  Profile reload() {
    // Replacing the object drops whatever it remembered of the files. The log is kept, so messages
    // add up over reloads until a test empties it.
    files.emplace(directory.path(), log);
    return files->load();
  }

  long lines_logged() const { return std::ranges::count(log.str(), '\n'); }

  ScratchDirectory directory;
  std::ostringstream log;
  // Declared last because it is built from the directory and the log, and so it is destroyed
  // before them. It is optional so that reload can replace it.
  std::optional<ProfileFiles> files{std::in_place, directory.path(), log};
};

TEST_F(Files, AFirstStartIsFreshAndSilentAndASaveReadsBackExactly) {
  Profile profile = reload();
  EXPECT_THAT(directory.names(), IsEmpty());

  // The spaces and the byte that is not UTF-8 must come back unchanged. 10.0 / 3 needs 17 digits
  // to read back as the same double.
  profile.store(2, {" Zoë\xFF ", 1, 2, 3, 4, 10.0 / 3, 6, 7, 8, 9});
  profile.store(3, {"", 1e300, -std::numeric_limits<double>::min()});
  profile.enter_score(1, 1e6, "Ada");
  ASSERT_EQ(files->save(profile), std::nullopt);

  EXPECT_THAT(directory.names(), ElementsAre("pni.txt", "psi.txt"));
  // Each slot has nine numbers, so the nine zeros are slot 1. The five scores of the table come
  // last.
  EXPECT_THAT(
      directory.read("pni.txt"),
      AllOf(StartsWith(repeated("0\n", 9) + "1\n2\n3\n4\n3.3333333333333335\n6\n7\n8\n9\n1000"),
            testing::EndsWith("\n1000000\n0\n0\n0\n0\n")));
  EXPECT_EQ(directory.read("psi.txt"), "Player1\n Zoë\xFF \n\nAda\nGuest\nGuest\nGuest\nGuest\n");
  EXPECT_EQ(reload(), profile);
  EXPECT_EQ(log.str(), "");
}

TEST_F(Files, CrLfBlanksAndExtraLinesAreNoDamage) {
  // Three slots of nine numbers and five scores make 32 lines, so "junk" is one too many. The
  // names need eight lines and get nine.
  directory.write("pni.txt", repeated(" +12.5\t\r\n", 32) + "junk\n");
  directory.write("psi.txt", repeated("Ada\r\n", 9));
  const Profile profile = reload();
  EXPECT_THAT(profile.PlayerNumInfo, testing::Each(12.5));
  EXPECT_THAT(profile.PlayerStringInfo, testing::Each("Ada"));
  EXPECT_EQ(log.str(), "");
}

TEST_F(Files, DamagedFilesKeepTheirGoodLinesAndSurviveTheNextSave) {
  // A line that does not begin with a finite number reads as 0, while "7 and more" still gives 7.
  // The last line counts without a newline, and everything after it keeps its default.
  const std::string numbers = "5\nabc\nnan\n-inf\n1e999\n\n7 and more\n8";
  directory.write("pni.txt", numbers);
  directory.write("psi.txt", "Ada\n");

  Profile expected;
  expected.store(1, {"Ada", 5, 0, 0, 0, 0, 0, 7, 8});
  EXPECT_EQ(reload(), expected);
  EXPECT_THAT(log.str(), AllOf(HasSubstr("pni.txt"), HasSubstr("psi.txt")));
  // One message for each file, however many of its lines are bad.
  EXPECT_EQ(lines_logged(), 2);

  // The second save finds good files in place and must not put them over the damaged ones kept by
  // the first.
  for (int save = 0; save < 2; ++save) ASSERT_EQ(files->save(expected), std::nullopt);
  EXPECT_EQ(directory.read("pni.txt.damaged"), numbers);
  EXPECT_EQ(directory.read("psi.txt.damaged"), "Ada\n");
}

TEST_F(Files, AnyBytesLoadAndSaveToFilesThatAreWhole) {
  // A fixed seed gives the same noise in every run.
  std::mt19937 random{1};
  std::string noise(4000, '\0');
  for (char& byte : noise) byte = static_cast<char>(random());

  // Nothing at all, random bytes, and a single number far too large for a double.
  for (const std::string& bytes : {std::string(), noise, std::string(5'000'000, '9')}) {
    directory.write("pni.txt", bytes);
    directory.write("psi.txt", bytes);
    const Profile profile = reload();
    ASSERT_EQ(files->save(profile), std::nullopt);
    // Drops what the first load had to say, so that the silence below belongs to the saved files
    // alone.
    log.str("");
    EXPECT_EQ(reload().PlayerNumInfo, profile.PlayerNumInfo);
    EXPECT_EQ(log.str(), "");
  }
}

TEST_F(Files, WhatCannotBeReadIsNotWaitedForAndIsMovedAside) {
  for (const char* name : {"pni.txt", "pipe"}) {
    // Opening a FIFO for reading normally blocks until a writer comes. None does here, so a load
    // that simply opened it would hang.
    ASSERT_EQ(mkfifo((directory.path() / name).c_str(), 0600), 0);
  }
  fs::create_symlink("pipe", directory.path() / "psi.txt");
  EXPECT_EQ(reload(), Profile{});
  EXPECT_EQ(lines_logged(), 2);
  ASSERT_EQ(files->save(marked(1)), std::nullopt);
  EXPECT_TRUE(fs::is_fifo(directory.path() / "pni.txt.damaged"));
  EXPECT_TRUE(fs::is_fifo(directory.path() / "pipe"));  // The link was moved, not its target.
  EXPECT_EQ(reload(), marked(1));
}

TEST_F(Files, IfADamagedFileCannotBeKeptBothFilesStayAsTheyWere) {
  ASSERT_EQ(mkfifo((directory.path() / "pni.txt").c_str(), 0600), 0);
  directory.write("psi.txt", "Ada\n");
  // A file cannot be renamed over a directory, so the names cannot be moved aside. The numbers
  // could be, but must stay as well, or the pair would be torn apart.
  fs::create_directory(directory.path() / "psi.txt.damaged");
  const Profile profile = reload();
  EXPECT_NE(files->save(profile), std::nullopt);
  EXPECT_TRUE(fs::is_fifo(directory.path() / "pni.txt"));
  EXPECT_EQ(directory.read("psi.txt"), "Ada\n");
}

TEST_F(Files, RunningOutOfRoomLeavesTheOldFilesWholeAndSaysWhy) {
  ASSERT_EQ(files->save(marked(1)), std::nullopt);
  Profile larger = marked(2);
  // The 32 numbers have one digit and a newline each, 64 bytes in all. A limit of 100 therefore
  // lets them through and stops at the name of 200 letters.
  larger.enter_score(1, 1, std::string(200, 'n'));
  // By default this signal ends the process. When it is ignored, the write fails with an error
  // that save can report.
  std::signal(SIGXFSZ, SIG_IGN);
  rlimit usual{};
  getrlimit(RLIMIT_FSIZE, &usual);

  for (const rlim_t bytes : {10, 100}) {  // Too few for the numbers, and for the names.
    log.str("");
    // Only the soft limit is lowered, so it can be raised again afterwards.
    const rlimit tight{bytes, usual.rlim_max};
    setrlimit(RLIMIT_FSIZE, &tight);
    const std::optional<std::string> failure = files->save(larger);
    // The limit holds for every file this process writes, so it is lifted before anything is
    // checked or reported.
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_THAT(failure, Optional(HasSubstr("File too large")));
    EXPECT_THAT(log.str(), HasSubstr("could not be saved"));
    // No draft is left behind.
    EXPECT_THAT(directory.names(), ElementsAre("pni.txt", "psi.txt"));
    EXPECT_EQ(reload(), marked(1));
  }
}

TEST_F(Files, IfOnlyTheNamesCannotBeReplacedItSaysSoAndTheNextLoadFinishesTheSave) {
  ASSERT_EQ(files->save(marked(1)), std::nullopt);
  fs::remove(directory.path() / "psi.txt");
  // A directory in its place makes the rename of the names fail, after the numbers have already
  // been replaced.
  fs::create_directory(directory.path() / "psi.txt");
  EXPECT_THAT(files->save(marked(2)), Optional(HasSubstr("psi.txt")));
  // The numbers in place are now those of 2, and their names exist only in the draft. This save
  // has to fail without overwriting that draft.
  EXPECT_NE(files->save(marked(3)), std::nullopt);
  EXPECT_EQ(reload(), marked(2));

  fs::remove(directory.path() / "psi.txt");
  // With the obstacle gone, this load renames the draft, so no ".new" file remains.
  EXPECT_EQ(reload(), marked(2));
  EXPECT_THAT(directory.names(), ElementsAre("pni.txt", "psi.txt"));
}

TEST_F(Files, ADraftThatCannotBeLookedForIsNotTakenToBeAbsent) {
  ASSERT_EQ(files->save(marked(1)), std::nullopt);
  // File names are commonly limited to 255 bytes, so the name itself is allowed and any suffix
  // makes it too long.
  const fs::path longest = directory.path() / std::string(255, 'n');  // Its draft's is too long.
  fs::rename(directory.path() / "pni.txt", longest);
  fs::create_symlink(longest, directory.path() / "pni.txt");
  // A names draft without a numbers draft looks like a save stopped between its renames. Since the
  // numbers draft could not be looked for, that must not be concluded, and the names of 2 must not
  // be used.
  directory.write("psi.txt.new", to_text(marked(2).PlayerStringInfo));

  EXPECT_NE(reload().slot_name(1), "2");
  EXPECT_THAT(log.str(), HasSubstr("too long"));
  EXPECT_NE(files->save(marked(3)), std::nullopt);
  // Neither the load nor the refused save may change the names or their draft.
  EXPECT_EQ(directory.read("psi.txt"), to_text(marked(1).PlayerStringInfo));
  EXPECT_EQ(directory.read("psi.txt.new"), to_text(marked(2).PlayerStringInfo));
}

TEST_F(Files, ASaveKeepsLinksAndModes) {
  constexpr fs::perms private_mode = fs::perms::owner_read | fs::perms::owner_write;
  const ScratchDirectory elsewhere;
  elsewhere.write("numbers", "damaged");
  fs::permissions(elsewhere.path() / "numbers", private_mode);
  // A relative target is resolved from the link's own directory, so pni.txt leads through two
  // links to "numbers".
  fs::create_symlink("numbers", elsewhere.path() / "link");
  fs::create_symlink(elsewhere.path() / "link", directory.path() / "pni.txt");
  fs::create_symlink(elsewhere.path() / "names", directory.path() / "psi.txt");  // Not there yet.
  // The load notices that "numbers" is damaged, which makes the save keep a copy beside the real
  // file and not beside the link.
  reload();

  ASSERT_EQ(files->save(marked(1)), std::nullopt);
  EXPECT_EQ(elsewhere.read("numbers"), to_text(marked(1).PlayerNumInfo));
  EXPECT_EQ(elsewhere.read("names"), to_text(marked(1).PlayerStringInfo));
  for (const char* name : {"pni.txt", "psi.txt"}) {
    EXPECT_TRUE(fs::is_symlink(directory.path() / name)) << name;
  }
  for (const char* name : {"numbers", "numbers.damaged"}) {
    // Both the new file and the one set aside stay private to their owner.
    EXPECT_EQ(fs::status(elsewhere.path() / name).permissions(), private_mode) << name;
  }
}

TEST_F(Files, ASaveCutOffBeforeItsRenamesIsIgnoredAndOneBetweenThemIsFinished) {
  ASSERT_EQ(files->save(marked(1)), std::nullopt);
  directory.write("pni.txt.new", to_text(marked(2).PlayerNumInfo));
  directory.write("psi.txt.new", to_text(marked(2).PlayerStringInfo));
  // With both drafts present neither rename had happened, so the old pair still counts. The load
  // leaves the drafts alone, as the rename below needs one.
  EXPECT_EQ(reload(), marked(1));

  fs::rename(directory.path() / "pni.txt.new", directory.path() / "pni.txt");
  // The numbers of 2 are in place and only the names draft is left, so the load completes the
  // pair.
  EXPECT_EQ(reload(), marked(2));
  EXPECT_THAT(directory.names(), ElementsAre("pni.txt", "psi.txt"));
}

TEST_F(Files, KilledAtAnyMomentASaveLeavesAMatchingPair) {
  ASSERT_EQ(files->save(marked(0)), std::nullopt);
  // On a slow disk it goes on, waiting ever longer, until some of the saves have got through.
  std::set<double> marks_found;
  for (int attempt = 1; attempt <= 150 || marks_found.size() < 5; ++attempt) {
    ASSERT_LT(attempt, 2000) << "hardly a save was completed";
    const pid_t saver = fork();
    ASSERT_GE(saver, 0);
    if (saver == 0) {
      // save returns nothing on success, so the child goes on saving ever higher marks until it is
      // killed or a save fails.
      for (int mark = attempt; !files->save(marked(mark)); ++mark) continue;
      // The child must not return into the test runner, and _exit also skips the exit handlers and
      // buffers it copied from the parent.
      _exit(1);
    }
    // Each attempt lives 97 microseconds longer, up to about 15 milliseconds at the 150th, so that
    // the kills fall at many different points of a save.
    std::this_thread::sleep_for(std::chrono::microseconds(97 * attempt));
    kill(saver, SIGKILL);
    // Once the child has been reaped, nothing writes to the directory during the load.
    waitpid(saver, nullptr, 0);

    const Profile found = reload();
    // The mark is taken from the numbers, and the names have to agree with it.
    ASSERT_EQ(found, marked(static_cast<int>(found.PlayerNumInfo[0])));
    ASSERT_EQ(log.str(), "");
    marks_found.insert(found.PlayerNumInfo[0]);
  }
}

}  // namespace
}  // namespace stackspell
