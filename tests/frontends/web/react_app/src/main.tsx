// A small React application from the npm package: a pond on one route, a
// page without one on the other, the route in the address's fragment.
import {useEffect, useRef, useState} from 'react';
import {createRoot} from 'react-dom/client';
import 'movra-pond/react';  // defines <movra-pond>, and its JSX
import type {MovraDropDetail, MovraPond} from 'movra-pond/react';

declare global {
  interface Window { drops: MovraDropDetail[] }
}
window.drops = [];

function Pond() {
  const pond = useRef<MovraPond>(null);
  return <movra-pond ref={pond} rain rain-seed={7} zoom={2} menu
    onmovra-drop={(event) => window.drops.push(event.detail)} />;
}

function App() {
  const [route, setRoute] = useState(location.hash);
  useEffect(() => {
    const follow = () => setRoute(location.hash);
    addEventListener('hashchange', follow);
    return () => removeEventListener('hashchange', follow);
  }, []);
  return <main>
    <nav><a href="#pond">Pond</a> <a href="#other">Other</a></nav>
    {route === '#pond' ? <Pond /> : <p>No pond here.</p>}
  </main>;
}

createRoot(document.getElementById('root')!).render(<App />);
