#include "exercises.h"

int main()
{
    programa2(run_mode::standalone);
    return 0;
}
