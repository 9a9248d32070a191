// Placeholder so the game library has a source until the game code lands.
