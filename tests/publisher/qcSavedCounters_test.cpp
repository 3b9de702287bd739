/*
 * Checks the binary save format of TAnimation and TSineCounter through in-memory streams. Each
 * record starts with an int32 presence flag, and a null object is just that flag as 0. Loading
 * refuses records that are cut short, hold impossible counts, or carry times and phases no saved
 * animation could hold. The ints helper decodes the stream's bytes as little-endian 32-bit values
 * so the tests can compare whole records.
 */
#include <limits>

#include "PublisherFixture.h"
#include "gfx/TAnimation.h"
#include "gfx/TSineCounter.h"
#include "platform/System.h"
#include "publisher/qcSavedCounters.h"

namespace {

std::vector<int32_t> ints(const std::vector<uint8_t>& bytes) {
  std::vector<int32_t> out;
  // Reads groups of four bytes, lowest first; a trailing group shorter than four is ignored.
  for (size_t i = 0; i + 4 <= bytes.size(); i += 4)
    out.push_back(int32_t(uint32_t(bytes[i]) | uint32_t(bytes[i + 1]) << 8 |
                          uint32_t(bytes[i + 2]) << 16 | uint32_t(bytes[i + 3]) << 24));
  return out;
}

class qcSavedCountersTest : public PublisherTest {};

TEST_F(qcSavedCountersTest, AMissingObjectIsOneZeroAndComesBackAsNone) {
  auto out = platform::openMemoryStream();
  qcSaveTAnimation(out.get(), nullptr);
  qcSaveTSineCounter(*out, nullptr);
  // Each null object writes a single 0, and reading that 0 back gives no object.
  EXPECT_EQ(ints(out->bytes()), (std::vector<int32_t>{0, 0}));
  auto in = platform::openMemoryStream(out->bytes());
  EXPECT_FALSE(qcLoadTAnimation(in.get()));
  EXPECT_FALSE(qcLoadTSineCounter(*in));
  // A null stream writes nothing and returns 0, and loading from it gives no object.
  EXPECT_EQ(qcSaveTAnimation(nullptr, TAnimation::Create(100, 0, 0, 0, 0)), 0);
  EXPECT_FALSE(qcLoadTAnimation(nullptr));
}

TEST_F(qcSavedCountersTest, AnAnimationOfThreePhasesTakesFortyEightBytes) {
  auto a = TAnimation::Create(500, 1, 0, 1, 1);
  a->AddPhase(250);
  a->AddPhase(1000);
  a->Start();
  a->Counter = 42.5f;
  a->CurrentPhase = 2;
  a->Direction = 0;
  a->LoopCount = 3;
  auto out = platform::openMemoryStream();
  qcSaveTAnimation(out.get(), a);
  // Twelve 4-byte values: the presence flag, Active, Counter, CurrentPhase, four more ints, the
  // phase count and the three lengths.
  ASSERT_EQ(out->bytes().size(), 48u);

  auto in = platform::openMemoryStream(out->bytes());
  auto b = qcLoadTAnimation(in.get());
  ASSERT_TRUE(b);
  // The load stops exactly at the record's end, so a following record can still be read.
  EXPECT_EQ(in->pos(), 48);
  EXPECT_EQ(b->Active, 1);
  EXPECT_EQ(b->Counter, 42.5f);
  EXPECT_EQ(b->CurrentPhase, 2);
  EXPECT_EQ(b->Cycle, 1);
  EXPECT_EQ(b->LeaveActive, 1);
  EXPECT_EQ(b->TotalPhases, 3);
  EXPECT_EQ(b->Length[0], a->Length[0]);
  EXPECT_EQ(b->Length[2], 200.0f);
  EXPECT_EQ(b->Length[3], 0.0f);
  // Direction, PingPong and LoopCount are not in the record, so they come back as a freshly
  // created animation's values.
  EXPECT_EQ(b->Direction, 1);  // not stored: a new animation's values
  EXPECT_EQ(b->PingPong, 0);
  EXPECT_EQ(b->LoopCount, 0);
}

TEST_F(qcSavedCountersTest, ADamagedAnimationRecordRaisesAReadError) {
  // Six bytes end inside the second int, so the read fails with a RuntimeError.
  auto cut = platform::openMemoryStream(std::vector<uint8_t>{1, 0, 0, 0, 1, 0});
  EXPECT_THROW(qcLoadTAnimation(cut.get()), platform::RuntimeError);

  auto negative = platform::openMemoryStream();
  // Presence, Active, counter, phase and four ints, then a phase count of -3.
  for (int32_t v : {1, 1, 0, 0, 0, 0, 0, 0, -3}) negative->writeInt(v);
  auto in = platform::openMemoryStream(negative->bytes());
  EXPECT_THROW(qcLoadTAnimation(in.get()), platform::RuntimeError);

  auto many = platform::openMemoryStream();
  // Sixty lengths are more than the slots hold; the load keeps MAX_PHASES of them and reads past
  // the rest.
  for (int32_t v : {1, 1, 0, 0, 0, 0, 0, 0, 60}) many->writeInt(v);
  for (int i = 0; i < 60; ++i) many->writeFloat(float(i));
  many->writeInt(77);  // the next record
  auto read = platform::openMemoryStream(many->bytes());
  auto a = qcLoadTAnimation(read.get());
  ASSERT_TRUE(a);
  EXPECT_EQ(a->TotalPhases, MAX_PHASES);
  EXPECT_EQ(a->Length[49], 49.0f);
  EXPECT_EQ(read->readInt(), 77);  // lengths past the slots were skipped
}

// Counters and phases no saved animation holds: refused on load, so the
// frame and phase arithmetic never meets them.
TEST_F(qcSavedCountersTest, HostileCountersAreRefusedOnLoad) {
  const float inf = std::numeric_limits<float>::infinity();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // Each case damages one value of an otherwise valid record and names the exact message expected.
  struct Case {
    const char* what;
    float counter;
    int32_t phase, phases;
    float length;
    const char* error;
  } cases[] = {
      {"infinite counter", inf, 0, 1, 100, "Damaged animation record: a time out of range"},
      {"counter not a number", nan, 0, 1, 100, "Damaged animation record: a time out of range"},
      {"huge counter", 3e9f, 0, 1, 100, "Damaged animation record: a time out of range"},
      {"huge length", 10, 0, 1, 1e30f, "Damaged animation record: a time out of range"},
      {"length not a number", 10, 0, 1, nan, "Damaged animation record: a time out of range"},
      {"last int phase", 10, INT32_MAX, 1, 100,
       "Damaged animation record: a phase out of range"},
      {"negative phase", 10, -1, 1, 100, "Damaged animation record: a phase out of range"},
      {"phase past the phases", 10, 3, 3, 100,
       "Damaged animation record: a phase out of range"},
  };
  // Times must be finite and not huge (3e9 is refused). A phase must run from 0 to one below the
  // phase count, so phase 3 of 3 fails.
  for (const Case& c : cases) {
    auto record = platform::openMemoryStream();
    record->writeInt(1);
    record->writeInt(1);
    record->writeFloat(c.counter);
    record->writeInt(c.phase);
    for (int32_t v : {0, 0, 0, 0}) record->writeInt(v);
    record->writeInt(c.phases);
    // All the lengths the count promises are written, so no case fails on a short read instead.
    for (int i = 0; i < c.phases; ++i) record->writeFloat(c.length);
    auto in = platform::openMemoryStream(record->bytes());
    try {
      qcLoadTAnimation(in.get());
      ADD_FAILURE() << c.what << ": taken";
    } catch (const platform::RuntimeError& e) {
      EXPECT_EQ(std::string(e.what()), c.error) << c.what;
    }
  }
}

TEST_F(qcSavedCountersTest, ACounterIsStoredAsWholeNumbers) {
  auto c = std::make_shared<TSineCounter>();
  c->Counter = 45.9f;
  c->EndPoint = 360;
  c->ratio = 0.71f;
  c->Speed = 0.5f;
  c->StartPoint = -10.5f;
  c->Active = 0;
  c->RunOnce = 1;
  auto out = platform::openMemoryStream();
  qcSaveTSineCounter(*out, c);
  // The flag comes first, then Counter, EndPoint, ratio, Speed and StartPoint as ints truncated
  // toward zero: 45.9 gives 45, 0.71 and 0.5 give 0, and -10.5 gives -10. Active and RunOnce are
  // not written.
  EXPECT_EQ(ints(out->bytes()), (std::vector<int32_t>{1, 45, 360, 0, 0, -10}));
  auto in = platform::openMemoryStream(out->bytes());
  auto d = qcLoadTSineCounter(*in);
  ASSERT_TRUE(d);
  EXPECT_EQ(d->Counter, 45);
  EXPECT_EQ(d->EndPoint, 360);
  EXPECT_EQ(d->ratio, 0);
  EXPECT_EQ(d->Speed, 0);
  EXPECT_EQ(d->StartPoint, -10);
  // The unwritten flags come back as 1 and 0, whatever was saved.
  EXPECT_EQ(d->Active, 1);
  EXPECT_EQ(d->RunOnce, 0);

  // A flag of 2 means no object and is not an error.
  auto two = platform::openMemoryStream(std::vector<uint8_t>{2, 0, 0, 0});
  EXPECT_FALSE(qcLoadTSineCounter(*two));  // only 1 counts as present
  // A present record cut off after its first value throws.
  auto cut = platform::openMemoryStream(std::vector<uint8_t>{1, 0, 0, 0, 5, 0, 0, 0});
  EXPECT_THROW(qcLoadTSineCounter(*cut), platform::RuntimeError);
}

}  // namespace
