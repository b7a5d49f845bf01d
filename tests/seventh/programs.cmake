program(gcdcalc exercises/gcd.cpp "Máximo divisor comum"
    "pede dois números inteiros e escreve o seu máximo divisor comum."
    EXERCISE 5 CODE 3000 BENCH "12 18")
