/*
 * Makes save records that can pass the played-phrase list on, tests for a game that can be
 * continued, and maps tutorial numbers to flags.
 */
#include "profiles/TSaveData.h"

#include "profiles/PlayerFiles.h"
#include "profiles/RunningGame.h"
#include "startup/ConfigFile.h"

std::shared_ptr<TSaveData> TSaveData::Create(const std::shared_ptr<TSaveData>& old) {
  auto data = std::make_shared<TSaveData>();
  // With no old record the list is null, not empty.
  data->previousPhrases = old ? old->previousPhrases : nullptr;
  return data;
}

int TSaveData::DoesProgressSaveExist() {
  // The round is dropped first, so that reading the file restores nothing.
  if (RunningGame.Drop) RunningGame.Drop();
  LoadProfile();
  // A saved score above 0 counts as a game that can be continued.
  return currentScore > 0 ? 1 : 0;
}

int TSaveData::IsTutorialEnabled(int k) {
  switch (k) {
    case 0:
      return showtutorial0;
    case 1:
      return showtutorial1;
    case 2:
      return showtutorial2;
    case 3:
      return showtutorial3;
    case 4:
      return showtutorial4;
    case 5:
      return showtutorial5;
    default:
      return 1;
  }
}
