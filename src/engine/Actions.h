/*
 * Keeps three separate tables of named callbacks, so one name may stand in each without clashing.
 * Components fill them while wiring, Game::Boot checks the scene's bindings with the Has
 * functions, and player input later goes through Run, RunText or RunValue.
 */
#pragma once
#include <functional>
#include <map>
#include <string>

namespace engine {

// Named operations that buttons, input fields and sliders are bound to ("GameManager.AdvanceButton").
class Actions {
 public:
  using Action = std::function<void()>;
  using TextAction = std::function<void(const std::string&)>;
  using ValueAction = std::function<void(float)>;

  // Registering a name twice keeps the last callback and reports nothing; the same holds for the
  // two below.
  void Register(const std::string& name, Action action) { actions_[name] = std::move(action); }
  void RegisterText(const std::string& name, TextAction action) { textActions_[name] = std::move(action); }
  void RegisterValue(const std::string& name, ValueAction action) { valueActions_[name] = std::move(action); }

  bool Has(const std::string& name) const { return actions_.count(name) > 0; }
  bool HasText(const std::string& name) const { return textActions_.count(name) > 0; }
  bool HasValue(const std::string& name) const { return valueActions_.count(name) > 0; }

  // Runs a registered action; false when no such action exists.
  bool Run(const std::string& name) const;
  bool RunText(const std::string& name, const std::string& text) const;
  bool RunValue(const std::string& name, float value) const;

  // A live reference, not a copy: later registrations show up in it, sorted by name.
  const std::map<std::string, Action>& all() const { return actions_; }

 private:
  std::map<std::string, Action> actions_;
  std::map<std::string, TextAction> textActions_;
  std::map<std::string, ValueAction> valueActions_;
};

}  // namespace engine
