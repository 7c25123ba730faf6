// placeholder, replaced by the command-line tool
#include <cstdio>
int main() { std::puts("zahlino-cli"); return 0; }
