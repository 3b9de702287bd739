#include "profiles/QVPlayerManager.h"

int QVPlayerManager::Manage() {
  // STUB
  return 0;
}

int QVPlayerManager::FillList() {
  // STUB
  return 0;
}

int QVPlayerManager::OKClick() {
  // STUB
  return 0;
}

int QVPlayerManager::CancelClick() {
  // STUB
  return 0;
}

std::shared_ptr<QVPlayerManager> QVPlayerManager::Create(const std::string&, platform::ImagePtr,
                                                         int, int, int, int,
                                                         const std::string&) {
  // STUB
  return std::make_shared<QVPlayerManager>();
}
