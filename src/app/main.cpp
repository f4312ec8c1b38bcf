#include <cstdio>
int main() { std::puts("kestrowan: headless"); return 0; }
