// The resource packs: both forms round trip, the marker decides the form, damaged packs fail
// cleanly, the loader scans the installed games and keeps its lists whole.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <functional>

#include "kernel/fatal.h"
#include "platform/inflate.h"
#include "presentation/pack_format.h"
#include "presentation/resources.h"
#include "presentation/sound.h"
#include "kernel/settings.h"
#include "tests/test_support.h"

namespace {

using testing_support::HeadlessScope;
using testing_support::TempDir;

// Each call builds a fresh list, so a test can pass one copy to the decoder and compare the result
// with another. The four slots cover different shapes: an opaque picture, a two-pattern strip with
// a transparent key, an empty slot in the middle and a single pixel.
plat::PictureList SamplePictures() {
  plat::PictureList list(4);
  list[0] = plat::Picture::Filled(3, 2, 0x1234);
  // One odd pixel in the last column of the last row, so rows and columns that got mixed up on the
  // way would show.
  list[0].At(2, 1) = 0xF81F;
  list[1] = plat::Picture::Filled(20, 10, 0xFFFF);  // a strip of two patterns
  list[1].patternWidth = 10;
  list[1].transparent = true;
  list[1].key = 0xFFFF;
  // list[2] stays an empty slot
  list[3] = plat::Picture::Filled(1, 1, 0x07E0);
  return list;
}

// The first wave has five samples at the default rate, among them both ends of the 16-bit range;
// the second has a rate and no samples. The byte counts behind waveStart below rest on these
// sizes, so a changed sample count needs a change there too.
plat::WaveList SampleWaves() {
  plat::WaveList w(2);
  w[0].samples = {0, 1000, -1000, 32767, -32768};
  w[1].rate = 44100;
  return w;
}

// The sizes are asserted first because the loop indexes both lists by the length of a. A failed
// assert leaves this helper alone and the calling test runs on.
void ExpectSame(const plat::PictureList& a, const plat::PictureList& b) {
  ASSERT_EQ(a.size(), b.size());
  for (size_t i = 0; i < a.size(); ++i) {
    EXPECT_EQ(a[i].width, b[i].width) << i;
    EXPECT_EQ(a[i].height, b[i].height) << i;
    EXPECT_EQ(a[i].patternWidth, b[i].patternWidth) << i;
    EXPECT_EQ(a[i].transparent, b[i].transparent) << i;
    EXPECT_EQ(a[i].key, b[i].key) << i;
    EXPECT_EQ(a[i].px, b[i].px) << i;
  }
}

TEST(PresentationPack, BothFormsRoundTripToTheSameCollections) {
  for (bool packed : {false, true}) {
    // The same collections go through both forms and must come back equal, so what the decoder
    // returns does not depend on how the pack was stored.
    const auto file = EncodePack(SamplePictures(), SampleWaves(), packed);
    if (!packed) {
      ASSERT_EQ(std::memcmp(file.data(), "NOPACKED", 8), 0);
      EXPECT_EQ(std::memcmp(file.data() + 8, "SPIC", 4), 0);  // the ninth byte starts the pictures
    }
    plat::PictureList p;
    plat::WaveList w;
    std::string error;
    ASSERT_TRUE(DecodePack(file, p, w, error)) << error;
    ExpectSame(p, SamplePictures());
    ASSERT_EQ(w.size(), 2u);
    EXPECT_EQ(w[0].samples, SampleWaves()[0].samples);
    EXPECT_EQ(w[1].rate, 44100u);
  }
}

TEST(PresentationPack, OneLetterOffMarkerIsTakenAsPackedAndFailsToInflate) {
  // One changed byte in an otherwise good plain pack is enough: the marker no longer matches, the
  // whole file goes to the inflater, and the error must come from there.
  auto file = EncodePack(SamplePictures(), SampleWaves(), false);
  file[7] = 'E';  // "NOPACKEE"
  // The list starts filled, so that a decoder clearing or half filling its output before failing
  // would be noticed.
  plat::PictureList p = SamplePictures();
  plat::WaveList w;
  std::string error;
  EXPECT_FALSE(DecodePack(file, p, w, error));
  EXPECT_NE(error.find("zlib"), std::string::npos) << error;
  ExpectSame(p, SamplePictures());  // untouched
}

// Patches the little-endian u32 at offset in a plain pack.
std::vector<uint8_t> PatchU32(std::vector<uint8_t> f, size_t at, uint32_t v) {
  // The low byte goes first: 4000 is 0x0FA0 and becomes A0 0F 00 00. The vector is taken by value,
  // so the caller's pack stays whole for the next case; at + 3 must lie inside it.
  for (int i = 0; i < 4; ++i) f[at + i] = uint8_t(v >> (8 * i));
  return f;
}

TEST(PresentationPack, DamagedPacksFailWithAReasonAndLeaveTheListsAlone) {
  const auto plain = EncodePack(SamplePictures(), SampleWaves(), false);
  const auto packed = EncodePack(SamplePictures(), SampleWaves(), true);
  // The picture count sits at offset 14 and the first width at 18. A count of 4000 passes the
  // range check, the four real pictures are read, and the fifth, index 4, fails, which is why that
  // case expects "picture 4 ".
  const size_t pictureCount = 8 + 4 + 2;                   // after marker, magic and version
  const size_t firstWidth = pictureCount + 4;
  // Counted back from the end: magic 4, version 2, count 4, the first wave's 8-byte header with 10
  // bytes of samples, and the second wave's bare header, 36 bytes in all. The wave count is
  // therefore at waveStart + 6, the first header at + 10 and its length field at + 14.
  const size_t waveStart = plain.size() - (4 + 2 + 4 + (8 + 10) + 8);
  std::vector<uint8_t> garbage(64, 0x5A);
  std::vector<uint8_t> tail = plain;
  tail.push_back(0);
  std::vector<uint8_t> bigSide = plain;
  // Both low bytes set make the width 65,535, which must be refused by its range.
  bigSide[firstWidth] = 0xFF, bigSide[firstWidth + 1] = 0xFF;
  struct Case {
    const char* name;
    std::vector<uint8_t> file;
    const char* reason;
  } cases[] = {
      {"empty", {}, "shorter than 8"},
      {"seven bytes", std::vector<uint8_t>(plain.begin(), plain.begin() + 7), "shorter than 8"},
      {"plain cut in the pixels", std::vector<uint8_t>(plain.begin(), plain.begin() + 40), "cut short"},
      {"plain cut in the waves", std::vector<uint8_t>(plain.begin(), plain.end() - 3), "cut short"},
      {"packed cut short", std::vector<uint8_t>(packed.begin(), packed.end() - 10), "zlib"},
      {"bad zlib", garbage, "zlib"},
      {"picture count oversized", PatchU32(plain, pictureCount, 0x7FFFFFFF), "count out of range"},
      {"picture count beyond the data", PatchU32(plain, pictureCount, 4000), "picture 4 "},
      {"picture side oversized", bigSide, "out of range"},
      {"wave count oversized", PatchU32(plain, waveStart + 6, 1u << 30), "count out of range"},
      {"wave length beyond the data", PatchU32(plain, waveStart + 14, 1000000), "cut short"},
      {"bytes after the waves", tail, "unexpected bytes"},
  };
  for (const Case& c : cases) {
    // Fresh lists for each case, pictures filled and waves empty, so a write to either before the
    // failure is caught whichever part of the pack is damaged.
    plat::PictureList p = SamplePictures();
    plat::WaveList w;
    std::string error;
    EXPECT_FALSE(DecodePack(c.file, p, w, error)) << c.name;
    EXPECT_NE(error.find(c.reason), std::string::npos) << c.name << ": " << error;
    ExpectSame(p, SamplePictures());
    EXPECT_TRUE(w.empty()) << c.name;
  }
}

TEST(PresentationPack, InflateRefusesMoreThanItsCap) {
  // A megabyte of zeros packs very small, so the input size says nothing about the output. The cap
  // of 100,000 must stop it with the output left empty, while a cap of exactly 1,048,576 lets it
  // through: the limit itself is allowed.
  std::vector<uint8_t> zeros(1 << 20, 0);
  const auto z = plat::Deflate(zeros.data(), zeros.size());
  std::vector<uint8_t> out;
  std::string error;
  EXPECT_FALSE(plat::Inflate(z.data(), z.size(), 100000, out, error));
  EXPECT_NE(error.find("limit"), std::string::npos) << error;
  EXPECT_TRUE(out.empty());
  ASSERT_TRUE(plat::Inflate(z.data(), z.size(), zeros.size(), out, error)) << error;
  EXPECT_EQ(out, zeros);
}

void WriteBytes(const char* name, const std::vector<uint8_t>& bytes) {
  std::string error;
  ASSERT_TRUE(WriteWholeFile(name, bytes, error)) << error;
}

// Of the 63 slots the first and the last are filled and the rest stay empty. Slot 0 has the full
// 640 by 480 size that the load test later finds in gLinesDib.
void WriteCommon() {
  plat::PictureList common(63);
  common[0] = plat::Picture::Filled(640, 480, 0);
  common[62] = plat::Picture::Filled(10, 10, 0x001F);
  WriteBytes("stndres.dat", EncodePictureFile(common));
}

TEST(PresentationLoad, OnlyNubraAndKestoInstalled) {
  TempDir dir;
  HeadlessScope scope;
  WriteCommon();
  const auto pack = EncodePack(SamplePictures(), SampleWaves(), true);
  WriteBytes("Nubra.vpk", pack);
  WriteBytes("Kesto.vpk", EncodePack(SamplePictures(), SampleWaves(), false));
  WriteBytes("nubra.vpk.bak", pack);  // names are matched exactly
  // Game 0 has no pack here, which sets up the fallback checked after InitResources.
  gGame = 0;
  ScanInstalledGames();
  EXPECT_EQ(gGamesCount, 2);
  EXPECT_EQ(gMenuGames[0], 6);
  EXPECT_EQ(gMenuGames[1], 7);
  // The two tables are inverses: gMenuGames goes from menu slot to game, gMenuSlot from game to
  // slot.
  EXPECT_EQ(gMenuSlot[6], 0);
  EXPECT_EQ(gMenuSlot[7], 1);
  for (int g = 0; g < 9; ++g) EXPECT_EQ(gGameInstalled[g], g == 6 || g == 7) << g;
  InitResources();
  EXPECT_EQ(gGame, 6);  // the missing current game falls back to the first installed one
  ExpectSame(DXImageList, SamplePictures());
  EXPECT_EQ(DXWaveList.size(), 2u);
  EXPECT_EQ(gLinesDib.width, 640);
  EXPECT_FALSE(gLinesDib.transparent);
  gGame = 7;
  InitResources();
  EXPECT_EQ(gGame, 7);
  EXPECT_EQ(DXImageListUp.size(), 13u);  // KESTO's reels are a drum
}

TEST(PresentationLoad, ADamagedOrMissingPackStopsOnTheFatalScreenWithTheListsWhole) {
  TempDir dir;
  HeadlessScope scope;
  WriteCommon();
  WriteBytes("Quendar.vpk", EncodePack(SamplePictures(), SampleWaves(), true));
  gGame = 0;
  // A good load comes first, so the lists hold known contents that the failed loads after it must
  // not disturb.
  InitResources();
  ASSERT_EQ(DXImageList.size(), 4u);

  auto damaged = EncodePack(SamplePictures(), SampleWaves(), true);
  damaged.resize(damaged.size() / 2);
  WriteBytes("Quendar.vpk", damaged);
  try {
    InitResources();
    FAIL() << "a damaged pack must stop the machine";
  } catch (const FatalStop& stop) {
    EXPECT_NE(stop.message.find("\"Quendar.vpk\""), std::string::npos) << stop.message;
  }
  ExpectSame(DXImageList, SamplePictures());

  std::filesystem::remove("Quendar.vpk");
  try {
    InitResources();
    FAIL() << "no pack at all must stop the machine";
  } catch (const FatalStop& stop) {
    EXPECT_NE(stop.message.find("not loaded"), std::string::npos) << stop.message;
  }
  std::filesystem::remove("stndres.dat");
  EXPECT_THROW(InitResources(), FatalStop);
}

// A FIFO in place of a data file would block the loader until a writer came.
TEST(PresentationLoad, SpecialFilesInPlaceOfTheDataFilesAreRefusedAtOnce) {
  TempDir dir;
  HeadlessScope scope;
  // The default action of SIGALRM ends the process, so a blocked open cannot be caught as an
  // ordinary test failure.
  alarm(30);  // a hang ends the test run instead of waiting for ever
  const std::function<void(const char*)> kinds[] = {
      [](const char* name) { ASSERT_EQ(mkfifo(name, 0600), 0); },
      [](const char* name) { std::filesystem::create_directory(name); },
      [](const char* name) { std::filesystem::create_symlink("/dev/zero", name); },
  };
  for (const char* name : {"stndres.dat", "Quendar.vpk"}) {
    for (size_t k = 0; k < std::size(kinds); ++k) {
      SCOPED_TRACE(testing::Message() << name << " kind " << k);
      // The round before left a special file under one of the names. Both are removed and written
      // anew, and the good load that follows gives the lists their known contents.
      std::filesystem::remove_all("stndres.dat");
      std::filesystem::remove_all("Quendar.vpk");
      WriteCommon();
      WriteBytes("Quendar.vpk", EncodePack(SamplePictures(), SampleWaves(), true));
      gGame = 0;
      InitResources();
      // The good file has to go first, since mkfifo and create_symlink fail on a name that exists.
      std::filesystem::remove(name);
      kinds[k](name);
      try {
        InitResources();
        ADD_FAILURE() << "a special file must stop the machine";
      } catch (const FatalStop& stop) {
        EXPECT_NE(stop.message.find(std::string("\"") + name + "\" not loaded: not a regular file"),
                  std::string::npos)
            << stop.message;
      }
      ExpectSame(DXImageList, SamplePictures());
      // The stop just caught left its mark in this global; it is cleared so the next round's good
      // load starts from a running machine.
      gFatalStopped = false;
    }
  }
  alarm(0);
}

}  // namespace
