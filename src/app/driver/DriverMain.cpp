// The headless driver's entry point.
#include <cstdio>

int main() {
    std::puts("quillmere-driver");
    return 0;
}
