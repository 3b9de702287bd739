#include "profiles/TSaveData.h"

std::shared_ptr<TSaveData> TSaveData::Create(const std::shared_ptr<TSaveData>& old) {
  auto data = std::make_shared<TSaveData>();
  data->previousPhrases = old ? old->previousPhrases : nullptr;
  return data;
}

int TSaveData::DoesProgressSaveExist() {
  // STUB
  return 0;
}

int TSaveData::IsTutorialEnabled(int) {
  // STUB
  return 0;
}
