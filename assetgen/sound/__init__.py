"""Sound synthesis for the game: building blocks, instruments, effects and tunes."""
