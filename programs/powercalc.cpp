#include "exercises.h"

int main()
{
    programa1(run_mode::standalone);
    return 0;
}
