// The game's executable: window, renderer and main loop.
int main() { return 0; }
