namespace game {
const char* const kProductName = "Haulyard";
}  // namespace game
