// Named int values, read from a file of NAME=number lines.
#pragma once

#include <memory>
#include <string>
#include <vector>

class TValue {
 public:
  std::string name;
  int value = 0;

  virtual ~TValue() = default;
  static std::shared_ptr<TValue> Create(const std::string& name, int value);
  virtual int PrintValue();
};

class TValueList {
 public:
  std::vector<std::shared_ptr<TValue>> Items;

  virtual ~TValueList() = default;
  static std::shared_ptr<TValueList> Create(const std::string& path);
  virtual int AddTValue(const std::shared_ptr<TValue>& value);
  virtual std::shared_ptr<TValue> AddValue(const std::string& name, int value);
  virtual std::shared_ptr<TValue> GetValueByIndex(int index);
  virtual std::shared_ptr<TValue> GetValueByName(const std::string& name);
  virtual int PrintList();
  // Appends one entry per line; a missing file is fatal ("Error loading file ").
  virtual int Read(const std::string& path);
};

